#pragma once
// The interface style window: the colour of the free style picked in a
// colour field (dark or bright variant) and rounded or square borders. It
// only works on the two values its owner hands in and reads back.
#include "gui/HDRDialogBases.h"

#include <QLabel>

class QCheckBox;
class QPushButton;

// A label that reports presses and drags as fractions of its size.
class HDRStyleColorLabel : public QLabel
{
    Q_OBJECT
public:
    using QLabel::QLabel;

signals:
    void valueSelected(float x, float y);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    void report(const QPointF &position);
};

class HDRStyleSelectWindow : public HDRInfoDialog
{
    Q_OBJECT
public:
    explicit HDRStyleSelectWindow(QWidget *parent = nullptr);
    ~HDRStyleSelectWindow() override;

    // Called before every showing: the accepted colour 0xRRGGBB and border flag.
    void setStyle(int colour, bool roundBorder);
    // Draws the field with the marker at (x, y) and the preview of the colour under it.
    void updateColorField(float x, float y);

    int m_iStyleColor = 0;
    bool m_bRoundBorder = false;
    int m_iPendingStyleColor = 0;
    bool m_bPendingRoundBorder = false;
    float m_fColorX = 0.5f;
    float m_fColorY = 0.5f;
    HDRStyleColorLabel *m_pColorField = nullptr;
    HDRStyleColorLabel *m_pColorPreview = nullptr;
    QCheckBox *m_pBorderCheckBox = nullptr;
    QCheckBox *m_pBrightCheckBox = nullptr;
    QPushButton *m_pDiscardButton = nullptr;
    QPushButton *m_pConfirmButton = nullptr;

public slots:
    void styleColorSelected(float x, float y);
    void brightCheckBoxClicked();
    void borderCheckBoxClicked();
    void discardClicked();
    void confirmClicked();
    void done(int result) override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    bool large() const;
};
