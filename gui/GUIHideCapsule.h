#pragma once
#include "gui/GUIDiagnosticLine.h"
#include "gui/GUISlider.h"

#include <QPushButton>
#include <QStackedWidget>

#include <vector>

namespace GUI {

// Holds alternative controls in one place of a layout and shows at most one
// of them. Page 0 is an empty placeholder with the first control's size
// rules, so the layout keeps its geometry while no control is shown.
template <class T>
class CHideCapsuleBase : public QStackedWidget
{
public:
    explicit CHideCapsuleBase(QWidget *parent = nullptr) : QStackedWidget(parent)
    {
        setAttribute(Qt::WA_NoSystemBackground);
        setAttribute(Qt::WA_TranslucentBackground);
    }
    ~CHideCapsuleBase() override = default;

    // Adds a control once (it becomes a child of the capsule) and returns its
    // index; -1 for a null control.
    int AddObject(T *control)
    {
        if (!control)
            return -1;
        int index = IndexOf(control);
        if (index >= 0)
            return index;
        const QSizePolicy policy = control->sizePolicy();
        const QSize minimum = control->minimumSize();
        const QSize maximum = control->maximumSize();
        if (count() == 0) {
            setSizePolicy(policy);
            setMinimumSize(minimum);
            setMaximumSize(maximum);
            auto *placeholder = new QWidget(this);
            placeholder->setAttribute(Qt::WA_NoSystemBackground);
            placeholder->setAttribute(Qt::WA_TranslucentBackground);
            placeholder->setSizePolicy(policy);
            placeholder->setMinimumSize(minimum);
            placeholder->setMaximumSize(maximum);
            placeholder->setVisible(true);
            addWidget(placeholder);
        }
        m_Objects.push_back(control);
        control->setVisible(true);
        addWidget(control);
        return int(m_Objects.size()) - 1;
    }

    T *GetObject(int index) const
    {
        if (index < 0 || index >= int(m_Objects.size())) {
            WriteDiagnosticLine("GUI::CHideCapsuleBase::GetObject() -> Index out of range!");
            return nullptr;
        }
        return m_Objects[size_t(index)];
    }

    // Shows the control at index and enables only it; -1 or any other invalid
    // index shows the placeholder.
    void ShowObject(int index)
    {
        const int n = int(m_Objects.size());
        for (int i = 0; i < n; ++i) {
            if ((i == index) != IsControlEnabled(i))
                SetControlEnabled(i, i == index);
        }
        const int page = (index >= 0 && index < n) ? index + 1 : 0;
        if (page != currentIndex() && page < count())
            setCurrentIndex(page);
    }

    virtual void SetControlEnabled(int index, bool enabled) = 0;
    virtual bool IsControlEnabled(int index) const = 0;

protected:
    int IndexOf(const T *control) const
    {
        for (size_t i = 0; i < m_Objects.size(); ++i)
            if (m_Objects[i] == control)
                return int(i);
        return -1;
    }

    std::vector<T *> m_Objects; // children of the capsule
};

class CSliderHideCapsule : public CHideCapsuleBase<CSlider>
{
public:
    using CHideCapsuleBase<CSlider>::CHideCapsuleBase;
    void SetControlEnabled(int index, bool enabled) override { m_Objects[size_t(index)]->SetControlsEnabled(enabled); }
    bool IsControlEnabled(int index) const override { return m_Objects[size_t(index)]->IsControlsEnabled(); }
};

class CPushButtonHideCapsule : public CHideCapsuleBase<QPushButton>
{
public:
    using CHideCapsuleBase<QPushButton>::CHideCapsuleBase;
    void SetControlEnabled(int index, bool enabled) override { m_Objects[size_t(index)]->setEnabled(enabled); }
    bool IsControlEnabled(int index) const override { return m_Objects[size_t(index)]->isEnabled(); }
};

} // namespace GUI
