#pragma once
// The colour module: selective colour replacement of the post-processed
// image in up to six layers. One dialog owns the image view, the overview,
// the histogram, the display controls, the layer list and two RGB48 buffers;
// every part reports changes by SigUpdate(uint) with the update flags below,
// and OnUpdate(uint) hands them out to the parts in a fixed order. All work
// runs on the GUI thread; the engine functions block while their bands run.
#include "gui/GUIDialog.h"
#include "helper/HelperBuffers.h"
#include "engine/colourmodule/MP_colourmodule.h"

#include <QString>
#include <functional>

class QShortcut;

namespace ColorModule {
class CImage;
class CImageControls;
class CRadarControls;
class CHistogrammControls;
class CDisplayControls;
class CColorControls;
class CPageControls;

// Update flags of every SigUpdate(uint) of the module; 0 refreshes states only.
enum EUpdateFlags : unsigned {
    eUF_CALC = 0x01,          // recalculate the result image
    eUF_RENDER = 0x02,        // rebuild the view's shown image and lay it out
    eUF_REPAINT = 0x04,       // repaint the view
    eUF_RADAR = 0x08,         // rebuild the overview image
    eUF_CIRCLE = 0x10,        // rebuild the open layer's colour-circle images
    eUF_HISTOGRAM = 0x20,     // rebuild the histogram
    eUF_OVERLAY = 0x40,       // rebuild the view's overlay
    eUF_WHEEL = 0x80,         // rebuild the view's colour wheel
};

// What the module needs of the program around it. Without a host the module
// has no image and saves no masks.
class IColorModuleHost
{
public:
    virtual ~IColorModuleHost() = default;
    // The post-processed RGB48 image and its size; null when there is none.
    virtual unsigned short *GetPostProcessedImage(int *width, int *height) = 0;
    // Offers the mask (Mono16) for saving.
    virtual void SaveMaskImage(int width, int height, const unsigned short *mask) = 0;
    virtual QString FetchLastDialogPath(const QString &key) = 0;
    virtual void StoreLastDialogPath(const QString &path, const QString &key, bool cut) = 0;
};

// File-name seam of the layer-file dialogs: production asks QFileDialog, a
// test answers. Returns the chosen name, empty when cancelled.
using FileNameQuery = std::function<QString(QWidget *parent, bool save, const QString &caption,
                                            const QString &folder, const QString &filter)>;
void SetFileNameQuery(FileNameQuery query); // an empty query restores the dialog
QString AskFileName(QWidget *parent, bool save, const QString &caption, const QString &folder,
                    const QString &filter);

// The layer-file suffix and version keys.
extern const char *const kLayerFileSuffix; // "cml"
} // namespace ColorModule

class CColorModule : public GUI::CDialog
{
    Q_OBJECT
public:
    explicit CColorModule(QWidget *parent = nullptr, ColorModule::IColorModuleHost *host = nullptr);
    ~CColorModule() override;

    // Sizes both buffers to the post-processed image and runs the first update.
    void Start();

    SCMCalcData &PrepareCalcData(int limit, bool mask);
    bool CalcImage(const SCMCalcData &data);
    bool IsPicking() const;

    ColorModule::IColorModuleHost *Host() const { return m_pHost; }
    // The post-processed image as the host gives it (null and 0 x 0 without).
    unsigned short *PostProcessedImage(int *width, int *height) const;
    Helper::CRGB48Buffer &ResultBuffer() { return m_ResultBuffer; }
    Helper::CRGB48Buffer &MaskSourceBuffer() { return m_MaskSourceBuffer; }
    bool IsResultValid() const;
    bool IsMaskSourceValid() const;
    QShortcut *PickingShortcut() const { return m_pPickingShortcut; }

    ColorModule::CImage *Image() const;
    ColorModule::CHistogrammControls *HistogrammControls() const { return m_pHistogrammControls; }
    ColorModule::CDisplayControls *DisplayControls() const { return m_pDisplayControls; }
    ColorModule::CColorControls *LayerList() const { return m_pColorControls; }
    ColorModule::CPageControls *PageControls() const { return m_pPageControls; }
    bool IsResultCacheValid() const { return m_bResultCacheValid; }
    int CalculationCount() const { return m_iCalculations; }

public slots:
    void OnAbort();
    void OnClose();
    void OnUpdate(uint uiUpdateFlags);

private:
    void buildWindow();

    ColorModule::CImageControls *m_pImageControls = nullptr;
    ColorModule::CRadarControls *m_pRadarControls = nullptr;
    ColorModule::CHistogrammControls *m_pHistogrammControls = nullptr;
    ColorModule::CDisplayControls *m_pDisplayControls = nullptr;
    ColorModule::CColorControls *m_pColorControls = nullptr;
    ColorModule::CPageControls *m_pPageControls = nullptr;
    Helper::CRGB48Buffer m_ResultBuffer;
    Helper::CRGB48Buffer m_MaskSourceBuffer;
    SCMCalcData m_CalcData;
    QShortcut *m_pPickingShortcut = nullptr;
    SCMCalcData m_ResultCache;
    SCMCalcData m_MaskCache;
    bool m_bResultCacheValid = false;
    bool m_bMaskCacheValid = false;
    // Fingerprint of the source pixels of each cache: a new image in the same
    // buffer is calculated again.
    quint64 m_uiResultSourceHash = 0;
    quint64 m_uiMaskSourceHash = 0;
    int m_iCalculations = 0;
    ColorModule::IColorModuleHost *m_pHost = nullptr;
};
