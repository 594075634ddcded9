#pragma once
// The variant browser as the preset browser uses it: pictures and names of
// up to 512 variants, shown modally; afterwards the chosen variant.
#include <QStringList>

#include <cstdint>

class IVariantBrowser
{
public:
    static constexpr int kMaxVariants = 512;

    virtual ~IVariantBrowser() = default;
    // 8-bit RGB, rows packed; the picture stays owned by the caller. A null
    // picture or a slot outside 0..511 is ignored.
    virtual void SetVariant(int slot, std::uint8_t *rgb24, int width, int height) = 0;
    virtual void SetVariantCount(int count) = 0;
    virtual void SetVariantNames(const QStringList &names) = 0;
    // The variant marked as current when the browser opens.
    virtual void SetCurrentVariant(int index) = 0;
    // Runs the browser modally; afterwards ResultIndex() tells the choice:
    // the variant's index, -1 without a choice, -2 when closed because the
    // project is being reset.
    virtual void Run() = 0;
    virtual int ResultIndex() const = 0;
};
