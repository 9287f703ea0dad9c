/*
 * Shortens class names so that they can be compared whatever libraries their type arguments come
 * from.
 */
#include "engine/storage/nrbf/Graph.h"

namespace engine::nrbf {

std::string PlainName(std::string_view className) {
    std::string plain;
    bool inLibrary = false;
    for (std::size_t i = 0; i < className.size(); ++i) {
        // A comma right before a bracket parts two arguments and stays; another one starts a
        // library, left out up to the closing bracket: "Pair`2[[A, X],[B, Y]]" becomes
        // "Pair`2[[A],[B]]".
        if (className[i] == ',' && !className.substr(i).starts_with(",[")) inLibrary = true;
        if (className[i] == ']') inLibrary = false;
        if (!inLibrary) plain += className[i];
    }
    return plain;
}

}  // namespace engine::nrbf
