#pragma once

#include "objects/breakables/breakable.h"

namespace grove {

/// A haycock with a treasure key in it, which the `KeyDropper` on its node throws out.
class ObjectCock final : public Breakable {
public:
    /// The cow breaks both, the pig only a small one.
    enum class Type { CockBig, CockSmall };

    void Describe(Fields& fields) override;

private:
    void Verify() override;
    void OnCreate() override;
    AllowType Breakers() const override;
    Routine Break() override;

    Type m_type = Type::CockBig;
};
GROVE_ENUM(ObjectCock::Type, CockBig, CockSmall)

}  // namespace grove
