#pragma once
// The small histogram dock: five check boxes choose the curves (luminance,
// red, green, blue) and the cumulative form; below them a clickable picture.
// The dock draws nothing by itself: the main window reads the boxes and the
// picture size (or lets renderHistogram do both), draws the histogram of the
// image it shows and hands it back with setHistogramPixmap.
#include "gui/HDRDockWidget.h"

#include <QPixmap>

#include <cstdint>

class QCheckBox;
class _QLabel;

class HDRHistogramDockWidget : public HDRDockWidget
{
    Q_OBJECT
public:
    HDRHistogramDockWidget(const QString &title, QWidget *parent = nullptr, Qt::WindowFlags flags = {});
    ~HDRHistogramDockWidget() override;

    // Picture size by screen width: 298 x 187, 348 x 225 (from 2560), 398 x 262 (from 3840).
    static QSize histogramSizeForScreen(int screenWidth);

    void setHistogramPixmap(const QPixmap &pixmap);
    bool hasHistogram() const;

    bool isLuminanceChecked() const;
    bool isRedChecked() const;
    bool isGreenChecked() const;
    bool isBlueChecked() const;
    bool isCumulativeChecked() const;
    // The size of the picture to draw: the histogram label's size.
    QSize histogramSize() const;

    // The histogram of an RGB48 image drawn with the boxes' choice at the
    // label's size (smaller when the image is smaller); null for no image.
    QPixmap renderHistogram(const std::uint16_t *image, int width, int height) const;

    void getInfoText(QString &text) override;

    QCheckBox *luminanceCheckBox() const { return m_pLuminanceCheckBox; }
    QCheckBox *redCheckBox() const { return m_pRedCheckBox; }
    QCheckBox *greenCheckBox() const { return m_pGreenCheckBox; }
    QCheckBox *blueCheckBox() const { return m_pBlueCheckBox; }
    QCheckBox *cumulativeCheckBox() const { return m_pCumulativeCheckBox; }
    _QLabel *histogramLabel() const { return m_pHistogramLabel; }

signals:
    void updateHistogram();
    void showHistogram();
    void closeClicked();

public slots:
    void checkBoxToggled();
    void labelClicked();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    QCheckBox *m_pLuminanceCheckBox = nullptr;
    QCheckBox *m_pRedCheckBox = nullptr;
    QCheckBox *m_pGreenCheckBox = nullptr;
    QCheckBox *m_pBlueCheckBox = nullptr;
    QCheckBox *m_pCumulativeCheckBox = nullptr;
    _QLabel *m_pHistogramLabel = nullptr;
};
