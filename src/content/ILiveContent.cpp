#include "content/ILiveContent.h"

namespace Pellix::Velmora {

void ILiveContent::Add(ILiveContent& clone) {
    clone.killed_ = false;
    clone.Initialize();
    all.push_back(clone);
}

void ILiveContent::KillEverything() {
    for (const Ref<ILiveContent> object : std::vector(all)) Velmora::Kill(object);
    // What a last hook has emitted meanwhile stays listed, so that the next clean-up finds it.
    std::erase_if(all, [](Ref<ILiveContent> object) { return !object; });
}

void ILiveContent::Kill() {
    if (!BeginKill()) return;
    Unlist();
    OnKill();
    node().Destroy();
}

void ILiveContent::Unlist() {
    std::erase_if(all, [this](Ref<ILiveContent> object) { return !object || object.Get() == this; });
}

bool ILiveContent::EqualContent(Ref<ILiveContent> other) const {
    return other && (other.Get() == this || (original && original == other->original));
}

}  // namespace Pellix::Velmora
