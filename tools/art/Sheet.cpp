/*
 * Cuts an SVG sheet into sprites that each carry a complete small document of their own.
 * SheetReader parses the file and indexes its ids, styles and marked nodes; Cut then checks each
 * marked node and has Isolate copy it out together with what it refers to. A sheet without marked
 * nodes becomes a single sprite. Faults are thrown as errors that name the file and, where known,
 * the sprite.
 */
#include "Sheet.h"

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <sstream>

#include <fmt/core.h>
#include <pugixml.hpp>

#include "Files.h"
#include "engine/base/AssetError.h"

namespace art {
namespace {

using engine::Rect;
using engine::Vec2;
using Node = pugi::xml_node;

[[noreturn]] void Fail(std::string_view where, std::string_view problem) {
    throw engine::AssetError(fmt::format("{}: {}", where, problem));
}

/// Visits `node` and everything in it, in the order of the file.
void Walk(Node node, const auto& visit) {
    visit(node);
    for (const Node child : node.children()) Walk(child, visit);
}

// Removing first avoids a second attribute of the same name; removing an absent one does nothing.
void Set(Node node, const char* attribute, auto value) {
    node.remove_attribute(attribute);
    node.append_attribute(attribute) = value;
}

template <std::size_t Count>
std::optional<std::array<float, Count>> ReadNumbers(Node node, const char* attribute, std::string_view where) {
    if (!node.attribute(attribute)) return std::nullopt;
    std::string text = node.attribute(attribute).value();
    std::ranges::replace(text, ',', ' ');
    std::istringstream stream(text);
    std::array<float, Count> numbers{};
    for (float& number : numbers) stream >> number;
    // Too few numbers leave the stream failed, and anything but white space after the last is read
    // as `extra`. For four numbers, "0 0 64" and "0,0,64,64,1" are both refused.
    if (char extra; !stream || stream >> extra) Fail(where, fmt::format("{}: expected {} numbers", attribute, Count));
    return numbers;
}

std::optional<Rect> ReadRect(Node node, const char* attribute, std::string_view where) {
    const auto numbers = ReadNumbers<4>(node, attribute, where);
    if (!numbers) return std::nullopt;
    // The sheet gives a corner and a size, Rect holds two corners: "-10 0 20 30" becomes (-10, 0)
    // to (10, 30).
    const auto [x, y, width, height] = *numbers;
    if (width <= 0 || height <= 0) Fail(where, fmt::format("{}: the width and height must be above zero", attribute));
    return Rect{{x, y}, {x + width, y + height}};
}

/// The ids that a node's own attributes or text point at, by `href="#id"` or `url(#id)`.
std::vector<std::string> ReferencesOf(Node node) {
    std::vector<std::string> ids;
    const auto addUrls = [&](std::string_view text) {
        for (auto at = text.find("url("); at != text.npos; at = text.find("url(", at + 1)) {
            const auto hash = text.find('#', at);
            // The hash must come before the closing parenthesis, so a plain `url(file.png)` gives
            // no id. In `url(#glow)` the hash is at 4 and the end at 9, which leaves 4 letters.
            // Stopping at quotes too handles `url('#glow')`.
            if (hash < text.find(')', at))
                ids.emplace_back(text.substr(hash + 1, text.find_first_of(")'\"", hash) - hash - 1));
        }
    };
    // Text nodes have a value, so references inside a style sheet are found as well.
    addUrls(node.value());
    for (const pugi::xml_attribute attribute : node.attributes()) {
        const std::string_view value = attribute.value();
        // The ending covers both `href` and `xlink:href`.
        if (std::string_view(attribute.name()).ends_with("href") && value.starts_with('#')) {
            ids.emplace_back(value.substr(1));
        }
        addUrls(value);
    }
    return ids;
}

void CheckTransforms(Node sprite, std::string_view where) {
    const std::string_view transform = sprite.attribute("transform").value();
    // Isolate drops this attribute, so a rotation or scale here would be lost. Counting
    // parentheses refuses a second transform after the translation.
    if (!transform.empty() && (!transform.starts_with("translate") || std::ranges::count(transform, '(') != 1)) {
        Fail(where, "its transform may only be a translation; put others on a group inside it");
    }
    for (Node ancestor = sprite.parent(); ancestor; ancestor = ancestor.parent()) {
        // CopyAncestors keeps this attribute, so the sprite would be drawn away from the
        // coordinates its frame is given in.
        if (ancestor.attribute("transform")) Fail(where, "a group around it has a transform");
    }
}

// The stored nodes are mere handles into `document_` and are valid only as long as it lives.
class SheetReader {
public:
    explicit SheetReader(const std::filesystem::path& file) : file_(file.string()) {
        const std::string text = ReadFile(file);
        if (const pugi::xml_parse_result result = document_.load_buffer(text.data(), text.size()); !result) {
            // The parser reports a byte offset; the line is one more than the number of line
            // breaks before it.
            const auto line = 1 + std::ranges::count(text.substr(0, result.offset), '\n');
            Fail(file_, fmt::format("line {}: {}", line, result.description()));
        }
        root_ = document_.child("svg");
        const std::optional<Rect> viewBox = ReadRect(root_, "viewBox", file_);
        if (!viewBox) Fail(file_, "expected an <svg> with a viewBox");
        viewBox_ = *viewBox;
        // Laid exactly over its viewBox, the root neither moves nor cuts what is in it.
        Set(root_, "x", viewBox_.min.x);
        Set(root_, "y", viewBox_.min.y);
        Set(root_, "width", viewBox_.size().x);
        Set(root_, "height", viewBox_.size().y);
        Set(root_, "overflow", "visible");
        Walk(root_, [&](Node node) {
            // If an id occurs twice, the first node in the file keeps it.
            if (const pugi::xml_attribute id = node.attribute("id")) byId_.emplace(id.value(), node);
            if (node != root_ && node.attribute("data-sprite")) sprites_.push_back(node);
            if (std::string_view(node.name()) == "style") styles_.push_back(node);
        });
    }

    std::vector<SharedSprite> Cut(const std::string& sheetName) const {
        if (sprites_.empty()) return {MakeSprite(root_, sheetName, file_)};
        std::vector<SharedSprite> sprites;
        std::set<std::string> names;
        for (const Node node : sprites_) {
            const std::string name = node.attribute("data-sprite").value();
            const std::string where = fmt::format("{}: sprite \"{}\"", file_, name);
            // Sources::FindSprite takes what follows the last slash as the sprite's own name, so a
            // slash in here would lead it to another sheet.
            if (name.empty() || name.find('/') != name.npos) Fail(where, "needs a name without slashes");
            if (!names.insert(name).second) Fail(where, "is there twice");
            CheckTransforms(node, where);
            sprites.push_back(MakeSprite(node, sheetName + "/" + name, where));
        }
        return sprites;
    }

private:
    SharedSprite MakeSprite(Node node, const std::string& name, const std::string& where) const {
        SvgSprite::Source source{name, where, Isolate(node, where), viewBox_, ReadRect(node, "data-frame", where)};
        // A whole sheet falls back to its viewBox. A marked sprite without a frame keeps none, and
        // SvgSprite measures it by drawing.
        if (node == root_ && !source.frame) source.frame = viewBox_;
        // A pivot on the root serves every sprite that has none of its own; with neither,
        // SvgSprite uses the centre of the frame.
        if (const auto pivot = ReadNumbers<2>(node.attribute("data-pivot") ? node : root_, "data-pivot", where)) {
            source.pivot = Vec2((*pivot)[0], (*pivot)[1]);
        }
        if (const auto slice = ReadNumbers<4>(node, "data-slice", where)) {
            const auto [left, top, right, bottom] = *slice;
            source.slice = {left, top, right, bottom};
            // Opposite borders may meet but not overlap: in a frame 64 wide, 40 and 30 add up to
            // 70 and are refused. Without a frame only negative borders are caught, as the size is
            // not known yet.
            const bool tooWide =
                source.frame && (left + right > source.frame->size().x || top + bottom > source.frame->size().y);
            if (tooWide || std::ranges::min(*slice) < 0) Fail(where, "data-slice: the borders do not fit the frame");
        }
        return std::make_shared<SvgSprite>(std::move(source));
    }

    /// The text of `sprite` within its emptied ancestors, and of just those definitions that it needs.
    std::string Isolate(Node sprite, std::string_view where) const {
        pugi::xml_document alone;
        Node copy = CopyAncestors(sprite, alone).append_copy(sprite);
        // Without its translation the sprite is drawn in its own coordinates. Dropping `display`
        // lets a sprite that is hidden in the sheet show.
        copy.remove_attribute("transform");
        copy.remove_attribute("display");

        Node definitions = alone.child("svg").prepend_child("defs");
        if (sprite != root_) {
            // Style rules apply through selectors, not references, so the scan would not find
            // them. A copy of the root already contains them.
            for (const Node style : styles_) definitions.append_copy(style);
        }
        std::set<std::string> present;
        std::vector<std::string> wanted;
        const auto scan = [&](Node node) {
            present.insert(node.attribute("id").value());
            std::ranges::move(ReferencesOf(node), std::back_inserter(wanted));
        };
        Walk(alone, scan);
        // Copied definitions are scanned too, so a gradient brings along the one it builds on. Ids
        // already present are skipped, which also ends the loop when definitions refer to each
        // other in a circle.
        while (!wanted.empty()) {
            const std::string id = std::move(wanted.back());
            wanted.pop_back();
            if (!byId_.contains(id)) Fail(where, fmt::format("nothing has the id \"{}\"", id));
            if (present.contains(id)) continue;
            Node definition = definitions.append_copy(byId_.at(id));
            if (definition.attribute("data-sprite")) definition.remove_attribute("display");
            Walk(definition, scan);
        }

        std::ostringstream text;
        // The text is later placed inside a group of another document, where an XML declaration
        // would be an error.
        alone.save(text, "", pugi::format_raw | pugi::format_no_declaration);
        return std::move(text).str();
    }

    /// Returns the copy of the parent.
    Node CopyAncestors(Node node, Node target) const {
        // The recursion climbs to the root first and appends on the way back, so the outermost
        // copy is made first.
        if (node == root_) return target;
        const Node parent = node.parent();
        Node copy = CopyAncestors(parent, target).append_child(parent == root_ ? "svg" : "g");
        // Inherited attributes such as `fill` still reach the sprite, while its siblings are left
        // behind.
        for (const pugi::xml_attribute attribute : parent.attributes()) copy.append_copy(attribute);
        copy.remove_attribute("display");
        return copy;
    }

    std::string file_;
    pugi::xml_document document_;
    Node root_;
    Rect viewBox_;
    std::map<std::string, Node> byId_;
    std::vector<Node> sprites_;
    std::vector<Node> styles_;
};

}  // namespace

std::vector<SharedSprite> ReadSheet(const std::filesystem::path& file, const std::string& name) {
    return SheetReader(file).Cut(name);
}

}  // namespace art
