#pragma once
// The geometry values of a RAW adjustment record, as the series' RAW geometry
// step reads them: fractions 0..1 with 0.5 as neutral (the auto-fit switch 0
// or 1). The record implements this one accessor.
enum class ERawGeometry {
    Lens,
    Vertical,
    Horizontal,
    Rotate,
    Zoom,
    Aspect,
    ScrollH,
    ScrollV,
    TrapezH,
    TrapezV,
    StretchH,
    StretchV,
    Vignette,
    AutoFit,
};

class IRawGeometryValues
{
public:
    virtual ~IRawGeometryValues() = default;
    virtual float RawGeometryValue(ERawGeometry value) const = 0;
};
