#pragma once

#include "objects/common/hero_list.h"

namespace grove {

/// An unseen zone that sends its key once every hero has been in it. None of them has to stay.
class ObjectTriggerCollideAllPlayer final : public Component {
public:
    void Describe(Fields& fields) override { fields.Add("KeySend", KeySend); }

    std::string KeySend;

private:
    void OnTriggerEnter(Collider& other) override;

    HeroList players;
};

}  // namespace grove
