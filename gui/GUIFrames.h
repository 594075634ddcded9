#pragma once
#include <QFrame>
#include <QScrollArea>

namespace GUI {

// Scroll area with an optional border in the style's border colour.
class CScrollArea : public QScrollArea
{
    Q_OBJECT
public:
    explicit CScrollArea(QWidget *parent = nullptr, bool bordered = false);
    ~CScrollArea() override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    bool m_bBordered;
};

// Sunken frame round a local section of controls ("LocalFrame").
class CLocalSectionFrame : public QFrame
{
    Q_OBJECT
public:
    explicit CLocalSectionFrame(QWidget *parent = nullptr);

protected:
    void showEvent(QShowEvent *event) override;
};

// Frame of a global section; styled by the application's rule for "GlobalFrame".
class CGlobalSectionFrame : public QFrame
{
    Q_OBJECT
public:
    explicit CGlobalSectionFrame(QWidget *parent = nullptr);

protected:
    void showEvent(QShowEvent *event) override;
};

} // namespace GUI
