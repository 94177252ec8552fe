#pragma once

#include <array>

#include "engine/ui/control.h"

namespace grove {

enum class PointerNotice { Down, Up, Enter, Exit, Click, Drag, Count };

/// Reports what fingers do on its widget. A finger enters by coming down on it or by sliding onto it; the exit
/// comes when the last finger has left or lifted. Up goes to where the finger came down.
class PointerTrigger final : public Control {
public:
    void Describe(Fields& fields) override;
    void ListHandlers(std::vector<std::string_view>& names) const override;

    /// For listeners added in code. They run after the bound handler.
    Event<const Touch&>& On(PointerNotice notice) { return At(notice).event; }

private:
    struct Entry {
        Binding binding;
        Event<const Touch&> event;
    };

    void OnPress(const Touch& touch) override { Send(PointerNotice::Down, touch); }
    void OnRelease(const Touch& touch) override { Send(PointerNotice::Up, touch); }
    void OnEnter(const Touch& touch) override;
    void OnExit(const Touch& touch) override;
    void OnTap(const Touch& touch) override { Send(PointerNotice::Click, touch); }
    bool TakesDrags() const override;
    void OnDrag(const Touch& touch) override { Send(PointerNotice::Drag, touch); }

    Entry& At(PointerNotice notice) { return m_entries[static_cast<size_t>(notice)]; }
    const Entry& At(PointerNotice notice) const { return m_entries[static_cast<size_t>(notice)]; }
    void Send(PointerNotice notice, const Touch& touch);

    std::array<Entry, static_cast<size_t>(PointerNotice::Count)> m_entries;
    int m_fingersInside = 0;
};

}  // namespace grove
