/*
 * Hosts the routines on one shared node, created whenever the reference to it is empty.
 */
#include "core/coroutine_helper.h"

namespace grove {

GROVE_COMPONENT(CoroutineHelper);

RoutineHandle CoroutineHelper::NewCoroutine(Routine routine) {
    if (!m_go) m_go = Node::Create("corountine");
    return m_go->Add<CoroutineHelper>().StartRoutine(std::move(routine));
}

}  // namespace grove
