#pragma once
// The selective painter's mask names: six mask types, their slot counts, the
// sub-type ids this edition enables, and the two data-model exceptions.
#include <QMetaType>

#include <cstdint>
#include <exception>

class QComboBox;

enum ESePa_MaskType : std::int32_t {
    eMT_STANDARD = 0,
    eMT_COMPOSITE = 1,
    eMT_TEXTURE = 2,
    eMT_3D = 3,
    eMT_COLORFILTER = 4,
    eMT_COLORIZE = 5,
};

constexpr int kSePa_MaskTypeCount = 6;

class CSePa_MaskDescription
{
public:
    CSePa_MaskDescription() = default;
    CSePa_MaskDescription(std::int32_t type, std::int32_t subType) : m_iType(type), m_iSubType(subType) {}

    std::int32_t m_iType = -1;
    std::int32_t m_iSubType = -1;

    bool operator==(const CSePa_MaskDescription &o) const
    {
        return m_iType == o.m_iType && m_iSubType == o.m_iSubType;
    }
    bool operator!=(const CSePa_MaskDescription &o) const { return !(*this == o); }

    // Type and sub-type set, and the slot of the pair inside the type's range.
    bool IsValid() const;
    std::int32_t GetSubTypeAmount() const { return sGetSubTypeAmount(m_iType); }

    static std::int32_t sGetSubTypeAmount(std::int32_t type);  // 15, 8, 16, 1, 8, 8; else 0
    static std::int32_t sGetSubTypeListSize(std::int32_t type); // entries of the type's list
    static void sInitSubTypeLists();
    static std::int32_t sGetSubType(std::int32_t type, std::int32_t index);
    static std::int32_t sGetIndex(std::int32_t type, std::int32_t id);
    static bool sIsEnabled(std::int32_t type, std::int32_t id);
    // The settings-group word of a type ("Standard", "Composite", ...); empty
    // for another value.
    static const char *sTypeWord(std::int32_t type);
};
Q_DECLARE_METATYPE(CSePa_MaskDescription)

// Index of the first item whose user data converts to the value; -1 when none.
int FindComboIndexByData(const QComboBox *combo, std::int32_t value);

class CSePa_ExceptionMasksNotAvailable : public std::exception
{
public:
    const char *what() const noexcept override { return "Masks are not available"; }
};

class CSePa_ExceptionImagesNotAvailable : public std::exception
{
public:
    const char *what() const noexcept override { return "Images are not available"; }
};

// Project data that cannot be taken as it stands (a size that does not fit
// the image, a data file of the wrong length, a folder that is a link).
class CSePa_ExceptionInvalidData : public std::exception
{
public:
    explicit CSePa_ExceptionInvalidData(const char *reason) : m_pReason(reason) {}
    const char *what() const noexcept override { return m_pReason; }

private:
    const char *m_pReason;
};
