#pragma once

#include "objects/breakables/breakable.h"

namespace grove {

/// A haystack that opens the lucky reward panel when it is broken.
class ObjectHaystackLucky final : public Breakable {
public:
    void Describe(Fields& fields) override;

private:
    void Verify() override;
    AllowType Breakers() const override { return m_allowType; }
    Routine Break() override;

    AllowType m_allowType = AllowType::None;
};

}  // namespace grove
