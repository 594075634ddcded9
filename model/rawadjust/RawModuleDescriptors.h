#pragma once
// Value descriptors of the RAW adjust module: for every editable value the
// control that shows it, its range and default in display units, its texts
// and the smallest image side for which it is offered; and the three tables
// (sliders, spin boxes, check boxes) that the module builds once.
//
// The record keeps each float value as a fraction 0..1 of its control's
// range; StoredToDisplayed and DisplayedToStored convert.
#include "model/rawadjust/SRawModuleData.h"

#include <QObject>
#include <QString>
#include <QVarLengthArray>

#include <cstdint>

struct SRawModuleValueDescBase {
    std::int32_t iControlId = -1;
    std::int32_t iMinImageSize = -1;
};

template <typename E> struct SRawModuleValueDesc : SRawModuleValueDescBase {
    E eValue = E(-1);
    SRawModuleValueDesc() = default;
    SRawModuleValueDesc(int controlId, int minImageSize, E value)
        : eValue(value)
    {
        iControlId = controlId;
        iMinImageSize = minImageSize;
    }
    // Adds the value to the module's set of active values of its kind.
    void MarkValueActive() const;
};

template <> void SRawModuleValueDesc<SRawModuleData::EValueFloat>::MarkValueActive() const;
template <> void SRawModuleValueDesc<SRawModuleData::EValueBool>::MarkValueActive() const;

struct SRawModuleValueFloatDesc : SRawModuleValueDesc<SRawModuleData::EValueFloat> {
    std::int32_t iMin = 0;
    std::int32_t iMax = 0;
    std::int32_t iDefault = 0;
    // The stored fraction of iDefault (0 for an empty or reversed range).
    float DefaultFraction() const;
};

struct SRawModuleSliderDesc : SRawModuleValueFloatDesc {
    QString strGradient;
    QString strTitle;
    QString strMinText;
    QString strMaxText;
    QString strUnit;
    QString strToolTip;
    SRawModuleSliderDesc() = default;
    SRawModuleSliderDesc(const SRawModuleValueDesc<SRawModuleData::EValueFloat> &value, int min, int max,
                         int def, const QString &title, const QString &minText, const QString &maxText,
                         const QString &unit, const QString &gradient, const QString &toolTip);
};

struct SRawModuleSpinBoxDesc : SRawModuleValueFloatDesc {
    QString strStyleSheet;
    QString strToolTip;
};

struct SRawModuleValueBoolDesc : SRawModuleValueDesc<SRawModuleData::EValueBool> {
    bool bDefault = false;
};

struct SRawModuleCheckBoxDesc : SRawModuleValueBoolDesc {
    std::int32_t iAux = 0;
    QString strText;
    QString strToolTip;
};

struct SRawModuleHeadlineDesc : SRawModuleValueDescBase {
    QString strTitle;
    SRawModuleHeadlineDesc() { iControlId = 108; }
    void MarkValueActive() const {}
};

struct SRawModuleSeperatorDesc : SRawModuleValueDescBase {
    std::int32_t iHeight = 0;
    bool bLine = false;
    SRawModuleSeperatorDesc() { iControlId = 107; }
    void MarkValueActive() const {}
};

struct SRawModuleCustomControlDesc : SRawModuleValueDescBase {
    void MarkValueActive() const {}
};

// Display conversion: x = iMin + f (iMax - iMin) in single precision, rounded
// half away from zero and clamped to the range (either order of the ends).
int RawModuleStoredToDisplayed(float fraction, int iMin, int iMax);
// f = (v - iMin) / (iMax - iMin) clamped to 0..1; 0 for an empty or reversed range.
float RawModuleDisplayedToStored(int value, int iMin, int iMax);

// A table of descriptors: an index outside it yields the empty descriptor.
template <typename T> class CRawModuleDescContainer : public QObject
{
public:
    CRawModuleDescContainer()
        : QObject(nullptr)
    {
    }
    int GetCount() const { return int(m_Descs.size()); }
    const T &GetDesc(int i) const { return i >= 0 && i < GetCount() ? m_Descs[i] : m_EmptyDesc; }
    // The first descriptor with the control id, or null.
    const T *FindDesc(int controlId) const
    {
        for (int i = 0; i < GetCount(); ++i)
            if (m_Descs[i].iControlId == controlId)
                return &m_Descs[i];
        return nullptr;
    }

protected:
    void Append(const T &desc) { m_Descs.append(desc); }
    T m_EmptyDesc;
    QVarLengthArray<T, 256> m_Descs;
};

class CRawModuleSliderDescContainer : public CRawModuleDescContainer<SRawModuleSliderDesc>
{
    Q_OBJECT
public:
    CRawModuleSliderDescContainer();
};

class CRawModuleSpinBoxDescContainer : public CRawModuleDescContainer<SRawModuleSpinBoxDesc>
{
    Q_OBJECT
public:
    CRawModuleSpinBoxDescContainer();
};

class CRawModuleCheckBoxDescContainer : public CRawModuleDescContainer<SRawModuleCheckBoxDesc>
{
    Q_OBJECT
public:
    CRawModuleCheckBoxDescContainer();
};

// The module's three tables, built in this order.
class CRawModuleValueContainer : public QObject
{
    Q_OBJECT
public:
    explicit CRawModuleValueContainer(QObject *parent = nullptr);
    CRawModuleSliderDescContainer m_SliderDescs;
    CRawModuleSpinBoxDescContainer m_SpinBoxDescs;
    CRawModuleCheckBoxDescContainer m_CheckBoxDescs;

    // The default record: every slider, then every spin-box descriptor stores
    // its default fraction at its value; every check-box descriptor its
    // default state. The header is that of a cleared record.
    SRawModuleData MakeDefaultData() const;
};
