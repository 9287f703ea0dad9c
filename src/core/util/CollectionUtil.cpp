/*
 * Keeps one generator behind a mutex, so that draws and reseeding on different threads take turns
 * instead of racing on its state.
 */
#include "core/util/CollectionUtil.h"

#include <mutex>

namespace CollectionUtil {
namespace {

engine::Random intRandom;
std::mutex intRandomLock;

}  // namespace

int RandomInt(int min, int max) {
    const std::scoped_lock lock(intRandomLock);
    return intRandom.Range(min, max);
}

void Seed(std::uint64_t seed) {
    const std::scoped_lock lock(intRandomLock);
    intRandom = engine::Random(seed);
}

}  // namespace CollectionUtil
