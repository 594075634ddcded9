#pragma once
// The layout items of the control column's groups: a separator (empty space,
// optionally with a line at its bottom) and a bold headline. Each keeps the
// item ids of the controls that follow it in its group and is shown only
// while at least one of them is active for the current image.
#include <QVarLengthArray>
#include <QWidget>

class CRawModuleLayoutControlBase : public QWidget
{
    Q_OBJECT
public:
    CRawModuleLayoutControlBase(QWidget *parent, int group, const QString &name);

    // Active when any follower's item is active (g_ActiveItems).
    void UpdateActive();
    void AddFollower(int itemId) { m_Followers.append(itemId); }
    bool IsActive() const { return m_bActive; }
    int Group() const { return m_iGroup; }
    const QString &Name() const { return m_strName; }
    void setVisible(bool visible) override;

private:
    int m_iGroup;
    bool m_bActive = false;
    QString m_strName;
    QVarLengthArray<int, 256> m_Followers;
};

class CRawModuleLayoutControlSeperator : public CRawModuleLayoutControlBase
{
    Q_OBJECT
public:
    // height pixels of space; with a line, the line and 4 pixels below it
    // add 7 pixels.
    CRawModuleLayoutControlSeperator(QWidget *parent, int group, int height, bool line);
    bool HasLine() const { return m_bLine; }

private:
    bool m_bLine;
};

class CRawModuleLayoutControlHeadline : public CRawModuleLayoutControlBase
{
    Q_OBJECT
public:
    // The title in bold, centred; its pixel size follows the screen width.
    CRawModuleLayoutControlHeadline(QWidget *parent, int group, const QString &title, int screenWidth);
    QString Text() const;

private:
    class QLabel *m_pLabel = nullptr;
};
