#pragma once
// One picker control of a parameter page (position, line, spline, colour or
// geometry): the points its definition gives (stored points) and the points
// it holds now (current points), 128 points = 256 floats each. It works
// without a view, so rows can be made, reset and the geometry sets copied,
// pasted and cleared; the position picker component adds a view that shows
// and edits the current points.
#include <QObject>
#include <QString>

#include <array>

class IPPPickerView;

class CPPPickerControl : public QObject
{
    Q_OBJECT
public:
    // Modes as the picker component knows them.
    enum EMode { ePosition = 0, eLine = 1, eSpline = 3, eColor = 4, eGeometry = 5 };
    static constexpr int kValues = 256;

    CPPPickerControl(int mode, const QString &title, QObject *parent = nullptr);
    ~CPPPickerControl() override;

    int Mode() const { return m_iMode; }
    QString Title() const { return m_strTitle; }
    unsigned int PointType() const { return m_uPointType; }
    void SetPointType(unsigned int type) { m_uPointType = type; }
    unsigned int SplineCategory() const { return m_uSplineCategory; }
    unsigned int SplinePreset() const { return m_uSplinePreset; }
    unsigned int SplineColor() const { return m_uSplineColor; }
    void SetSpline(unsigned int category, unsigned int preset, unsigned int color);

    // The definition's values: stored and current points alike.
    void SetStoredPoints(const float *values);
    void getPoints(float *out) const;
    void getCurrentPoints(float *out) const;
    const float *CurrentPoints() const { return m_Current.data(); }

    // Loads values without reporting (selecting an operator, resetting).
    void setPoint(float x, float y, int n);
    void setColor(float r, float g, float b);
    // A user change: takes the values and emits valueUpdated().
    void SetCurrentPoints(const float *values);
    // Geometry set n (0..31): four points, eight floats.
    void getGeometrySet(int n, float out[8]) const;
    void setGeometrySet(const float in[8], int n);
    void applyStoredValues(bool redraw);
    void emitValueUpdated() { emit valueUpdated(); }
    void updateView();

    void SetView(IPPPickerView *view) { m_pView = view; }
    IPPPickerView *View() const { return m_pView; }

signals:
    void valueUpdated();

private:
    int m_iMode;
    QString m_strTitle;
    unsigned int m_uPointType = 0;
    unsigned int m_uSplineCategory = 0, m_uSplinePreset = 0, m_uSplineColor = 0;
    std::array<float, kValues> m_Stored{};
    std::array<float, kValues> m_Current{};
    IPPPickerView *m_pView = nullptr;
};
