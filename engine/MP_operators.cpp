/*
 * Joins the operator tables of many source files into one list and looks descriptors up in it by
 * kernel name. One macro names the files and is expanded twice, first to declare each file's
 * MP_operators_ function and then to call it, so a single added line feeds both.
 * MP_getOperatorLists keeps the collected lists in a static array, and MP_findOperatorDescriptor
 * walks them in the order of the macro.
 */
#include "MP_operatordescriptor.h"

#include <cstring>

// Every source file that defines operators, one line each, by family. A file
// that defines operators ends with MP_operators_<file>(); listing it here is
// what makes the linker keep it and the tables see its operators.
#define MP_OPERATOR_FILES(X) \
    /* tonemapping */ \
    X(itertonemap) \
    X(retinex) \
    X(tmfattal) \
    X(tmgradient) \
    X(tmintense) \
    X(tmmean) \
    X(tmsigmoid) \
    /* colour */ \
    X(analoggrain) \
    X(bwpoint) \
    X(colorharmonic) \
    X(colourmix) \
    X(dither) \
    X(exposesynth) \
    X(exposurevalue) \
    X(grain) \
    X(greyscale) \
    X(hsl) \
    X(lightshadow) \
    X(localwhitebalance) \
    X(morphology) \
    X(rgbtransform) \
    X(softcontour) \
    X(softcontrast) \
    X(tint) \
    X(vibrance) \
    /* hdr */ \
    X(focusstack) \
    X(hdrweight) \
    X(hdrweightneighbour) \
    X(weightblur) \
    /* curves */ \
    X(bokeh) \
    X(bwcomposites) \
    X(bwcorrection) \
    X(channelpoint) \
    X(chromaticzoom) \
    X(colorgradation) \
    X(colorspace) \
    X(colourcomposites) \
    X(dirblur) \
    X(focus) \
    X(gradation) \
    X(hue) \
    X(looks) \
    X(radialblur) \
    X(relief) \
    X(tiltshift) \
    X(vignette) \
    /* neighbourhood */ \
    X(balancechroma) \
    X(basictools) \
    X(bloom) \
    X(channelsmooth) \
    X(chromaticaberration) \
    X(colorclouds) \
    X(colorcontrast) \
    X(colorsmooth) \
    X(denoisecolor) \
    X(denoiseflatten) \
    X(denoiserecover) \
    X(gauss) \
    X(gradientsharpen) \
    X(highlight) \
    X(imagesmooth) \
    X(localcontour) \
    X(localcontrast) \
    X(masklocalcontrast) \
    X(sharpen) \
    X(skysmooth) \
    X(veilingglare) \
    /* masks */ \
    X(maskoperators) \
    /* denoise */ \
    X(adaptivesharpen) \
    X(colorenhance) \
    X(dnaverage) \
    X(dngapfill) \
    X(dnminmax) \
    X(dnvariance) \
    X(enhance) \
    X(hdchroma) \
    X(hdluminance) \
    X(kernelsharpen) \
    X(rawpasses) \
    /* geometry */ \
    X(affine) \
    X(distortions) \
    X(lenscorrections) \
    X(rotations) \
    /* artistic */ \
    X(blackwhite) \
    X(bordersolarize) \
    X(bubbles) \
    X(c64popart) \
    X(cubify) \
    X(generators) \
    X(glow) \
    X(halftone) \
    X(kaleidoskop) \
    X(mosaic) \
    X(ornament) \
    X(overlays) \
    X(polygonize) \
    X(posterize) \
    X(styles) \
    X(warp) \
    X(waxpaint) \
    /* effects */ \
    X(brushstrokes) \
    X(chalk) \
    X(daytime) \
    X(drawing) \
    X(flash) \
    X(hatching) \
    X(lensflare) \
    X(lightlayers) \
    X(lightpaint) \
    X(lightwindow) \
    X(microstructure) \
    X(nightsky) \
    X(polarlight) \
    X(rainbow) \
    X(reflection) \
    X(regionpaint) \
    X(structurefilm) \
    X(structurelight) \
    X(structurerelief) \
    X(structuretone) \
    X(weather)

// Expands to one declaration per file, for instance MP_OperatorList MP_operators_bloom(); for
// bloom. A listed name without a matching definition fails at link time, not here.
#define MP_DECLARE_OPERATOR_FILE(file) MP_OperatorList MP_operators_##file();
MP_OPERATOR_FILES(MP_DECLARE_OPERATOR_FILE)
#undef MP_DECLARE_OPERATOR_FILE

std::span<const MP_OperatorList> MP_getOperatorLists()
{
#define MP_LIST_OPERATOR_FILE(file) MP_operators_##file(),
    // The array is filled on the first call and kept for the life of the program, so the returned
    // span stays valid; C++ runs this initialisation once even if several threads arrive together.
    // Its size follows the number of macro entries.
    static const MP_OperatorList lists[] = {MP_OPERATOR_FILES(MP_LIST_OPERATOR_FILE)};
#undef MP_LIST_OPERATOR_FILE
    return lists;
}

// Linear search with an exact, case-sensitive comparison, unlike the prefix match of the trait
// tables. The first hit wins, so if two files used one name, the file listed earlier would answer.
// Null and unknown names give a null pointer.
const MP_OperatorDescriptor *MP_findOperatorDescriptor(const char *kernelName)
{
    if (!kernelName)
        return nullptr;
    for (const MP_OperatorList &list : MP_getOperatorLists())
        for (const MP_OperatorDescriptor &d : list)
            if (std::strcmp(d.name, kernelName) == 0)
                return &d;
    return nullptr;
}

#undef MP_OPERATOR_FILES
