#pragma once
// The group table of the RAW adjust module: which controls (by item id) the
// control column shows in each of its eleven groups, in which order, under
// which headlines and with which separators. Built once; read-only after.
#include <QObject>
#include <QString>
#include <QVector>

#include <cstdint>

struct SRawModuleGroupEntry {
    std::int32_t iId = -1;    // item id 0..105, or 107 separator, 108 headline
    std::int32_t iValue = -1; // separator: height in pixels
    bool bValue = false;      // separator: draws a line
    QString strText;          // headline: translated text
};

class CRawModuleGroupData : public QObject
{
    Q_OBJECT
public:
    enum EItem { eITEM_SEPERATOR = 107, eITEM_HEADLINE = 108 };
    enum EGroupPreset : std::int32_t { ePRESET_DEFAULTS = 16, ePRESET_USER = 17 };
    static constexpr int kGroupCount = 11;

    explicit CRawModuleGroupData(QObject *parent = nullptr);
    ~CRawModuleGroupData() override;

    // The group's title; "___UNKNOWN___" outside 0..10.
    static QString GetGroupName(int group);
    static QString GetDefaultsName();
    static QString GetUserName();

    // Appends a copy for 0 <= group < 11; nothing otherwise.
    void AddEntry(int group, const SRawModuleGroupEntry &entry);
    int GetEntryCount(int group) const;
    // A copy of the entry; {-1, -1, false, ""} out of range.
    SRawModuleGroupEntry GetEntry(int group, int index) const;

private:
    void BuildGroups();
    QVector<SRawModuleGroupEntry> m_Groups[kGroupCount];
};
Q_DECLARE_METATYPE(CRawModuleGroupData::EGroupPreset)
