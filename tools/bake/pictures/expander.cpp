/*
 * Turns one picture of a drawing into plain SVG markup, working out palettes, variables, repeated
 * copies, shading, outlines and references to other elements. Expander walks the source
 * recursively: WriteCopies resolves an element's attributes and places it, WriteCopy handles its
 * effects, and Write emits the element and its children. Inherited paint travels in a Scope that
 * is passed down by value, so a change reaches only the subtree. The special attributes are taken
 * out of the attribute map as they are handled, and what remains is copied to the output.
 * Gradients, clip paths and other referenced definitions are collected in one <defs> under fresh
 * ids.
 */
#include "bake/pictures/expander.h"

#include <sstream>

#include "bake/pictures/scope.h"
#include "bake/pictures/words.h"

namespace bake::svg {

namespace {

using Node = pugi::xml_node;

// Counts nesting, not elements, as each subtree has its own copy of the depth.
constexpr int MAX_DEPTH = 60;
constexpr double SHAPE_SIZE = 100;    // shared shapes are drawn this many pixels across
constexpr double SHADE_SLANT = 0.55;  // the light comes from above, and this much from the left

bool IsShape(std::string_view tag) {
    constexpr std::string_view SHAPES[] = {"path", "rect", "circle", "ellipse", "polygon", "polyline", "line"};
    return std::ranges::count(SHAPES, tag) > 0;
}

bool IsPainted(std::string_view tag) { return IsShape(tag) || tag == "text" || tag == "tspan" || tag == "textPath"; }

/// Removes an attribute and gives its value.
std::optional<std::string> Take(Attributes& attributes, const std::string& name) {
    // Taking an attribute also keeps it out of the output, since Append writes whatever is left in
    // the map.
    auto entry = attributes.extract(name);
    return entry ? std::optional(std::move(entry.mapped())) : std::nullopt;
}

std::optional<double> TakeNumber(Attributes& attributes, const std::string& name) {
    const auto text = Take(attributes, name);
    return text ? std::optional(Numbers(*text, 1)[0]) : std::nullopt;
}

void Set(Node node, const char* name, const std::string& value) {
    (node.attribute(name) ? node.attribute(name) : node.append_attribute(name)) = value.c_str();
}

Node Append(Node parent, const char* tag, const Attributes& attributes = {}) {
    Node node = parent.append_child(tag);
    for (const auto& [name, value] : attributes) Set(node, name.c_str(), value);
    return node;
}

/// Visits the shapes and texts below a node, but not those that are clipped inside a shape.
void ForEachOutline(Node node, const std::function<void(Node)>& visit) {
    if (IsPainted(node.name())) visit(node);
    for (const Node child : node.children()) {
        if (!child.attribute("data-inside")) ForEachOutline(child, visit);
    }
}

bool IsStroked(Node shape) { return shape.attribute("stroke").value() != std::string_view("none"); }

/// The transform of each copy that `at` and `repeat` ask for.
std::vector<std::string> Placements(Attributes& attributes) {
    // One empty transform, so that an element with neither `at` nor `repeat` is written once.
    std::vector<std::string> places = {""};
    if (const auto at = Take(attributes, "at")) {
        const auto numbers = Numbers(*at);
        if (numbers.empty() || numbers.size() % 2 != 0) throw std::invalid_argument("at must be pairs of x and y");
        places.clear();
        for (size_t i = 0; i < numbers.size(); i += 2) {
            places.push_back(fmt::format("translate({} {})", numbers[i], numbers[i + 1]));
        }
    }
    const auto repeat = Take(attributes, "repeat");
    if (!repeat) return places;

    const auto numbers = Numbers(*repeat);
    if (numbers.empty() || numbers.size() > 3) throw std::invalid_argument("repeat must be N, N degrees or N dx dy");
    // Without an angle the copies share a full turn: "6" gives 0, 60 and so on up to 300 degrees.
    // "6 10" gives 0 to 50 instead, and "3 20 0" shifts by 0, 20 and 40.
    const double angle = numbers.size() == 2 ? numbers[1] : 360 / numbers[0];
    std::vector<std::string> copies;
    // Each place gets the whole series, so two places with a repeat of 3 make six copies, the
    // first three at the first place.
    for (const std::string& place : places) {
        for (int i = 0; i < numbers[0]; ++i) {
            copies.push_back(numbers.size() == 3
                                 ? fmt::format("{} translate({} {})", place, i * numbers[1], i * numbers[2])
                                 : fmt::format("{} rotate({})", place, i * angle));
        }
    }
    return copies;
}

/// Draws one outline round a whole group, in place of one round each shape.
void MergeOutlines(Node group) {
    // The copy lies under the group with its strokes doubled. The group's own fills then cover the
    // inner half, so of a stroke of 4, drawn as 8, the outer 4 remain visible, and no line shows
    // where shapes overlap.
    ForEachOutline(group.parent().insert_copy_before(group, group), [](Node shape) {
        shape.attribute("stroke-width") = shape.attribute("stroke-width").as_double() * 2;
    });
    ForEachOutline(group, [](Node shape) {
        // A bare line has nothing but its stroke and would vanish without it. A rim from
        // LayeredShape has no fill either, but its shape is filled by another layer, so its stroke
        // does go.
        const bool isLine = shape.attribute("fill").value() == std::string_view("none") && !shape.attribute("data-rim");
        if (!isLine) Set(shape, "stroke", "none");
    });
}

/// Lays a border under a group, as round a sticker.
void AddHalo(Node group, double width, const std::string& color) {
    ForEachOutline(group.parent().insert_copy_before(group, group), [&](Node shape) {
        const double own = IsStroked(shape) ? shape.attribute("stroke-width").as_double() : 0;
        // A stroke is centred on its outline, so twice the width is needed to show the full width
        // outside. The unit undoes the scaling by `size`: at size 50 it is 2, so a halo of 3 adds
        // 12, which is drawn as 6, or 3 on each side.
        shape.attribute("stroke-width") = own + 2 * width * shape.attribute("data-unit").as_double(1);
        Set(shape, "stroke", color);
    });
}

/// A clip path may hold no groups, so their shapes move up into it and take the groups' transforms along.
void Ungroup(Node clipPath) {
    // Nested groups are moved up as well and dealt with in a later round, until none is left.
    while (const Node group = clipPath.child("g")) {
        while (const Node child = group.first_child()) {
            // The group's transform comes first, as it was applied outside that of the child.
            Set(child, "transform",
                fmt::format("{} {}", group.attribute("transform").value(), child.attribute("transform").value()));
            clipPath.append_move(child);
        }
        clipPath.remove_child(group);
    }
}

/// Expands one picture.
class Expander {
public:
    explicit Expander(Drawings& drawings)
        : _drawings(drawings), _defs(_output.append_child("defs")), _content(_output.append_child("g")) {}

    Expanded Run(const Element& picture, const std::string& palette) {
        Expanded result;
        // The scope points into `result`, so whatever is expanded with this scope can report that
        // the picture depends on its palette.
        Scope scope{.drawing = picture.drawing, .usedPalette = &result.usesPalette};
        scope.palette = ChoosePalette(*picture.drawing, palette);
        scope.paletteName = scope.palette ? scope.palette->name : "";
        scope.alternative = picture.alternative;
        const Drawing& shared = _drawings.Open("/shared.svg", picture.drawing->File(), picture.drawing->File().At());
        // The shared file is entered first and the picture's own file inside it, so the own file's
        // paint and lettering win.
        const Node parent = EnterFile(*picture.drawing, scope, EnterFile(shared, scope, _content));
        WriteCopies(picture.node, scope, parent, true);

        std::ostringstream markup;
        // Raw format adds no indentation or line breaks, which could show up as spaces in texts.
        // The markup is a <defs> and a <g> side by side, without an <svg> round them.
        _output.print(markup, "", pugi::format_raw);
        result.markup = markup.str();
        return result;
    }

private:
    static const Styles* ChoosePalette(const Drawing& drawing, std::string_view name) {
        // An unknown name falls back to the file's first palette; a file without palettes gives
        // null.
        if (const Styles* named = drawing.FindPalette(name)) return named;
        return drawing.Palettes().empty() ? nullptr : &drawing.Palettes().front();
    }

    /// Takes on the paint and lettering of a file's <svg> element.
    Node EnterFile(const Drawing& drawing, Scope& scope, Node parent) try {
        Attributes attributes = scope.Resolve(drawing.Root());
        // These belong to an <svg> element and would mean nothing on the <g> that stands in for
        // it.
        for (const char* name : {"xmlns", "xmlns:xlink", "viewBox", "width", "height"}) attributes.erase(name);
        TakePaint(attributes, scope);
        return Append(parent, "g", attributes);
    } catch (const std::invalid_argument& error) {
        throw Error(drawing.Where(drawing.Root()), error.what());
    }

    /// Writes every copy of an element. One that is asked for by name is drawn even if the file hides it.
    void WriteCopies(Node source, Scope scope, Node parent, bool askedFor = false) try {
        // An element that leads back to itself through <use> would recurse for ever; this ends it
        // with an error at the element's line.
        if (++scope.depth > MAX_DEPTH) throw std::invalid_argument("this uses itself");
        Attributes attributes = scope.Resolve(source);
        const auto places = Placements(attributes);
        for (size_t index = 0; index < places.size(); ++index) {
            if (places.size() > 1) {
                // Among several copies, the index chooses the alternative, so the attributes are
                // resolved anew for each: with two places, fill="red|blue" paints the first red
                // and the second blue. A single copy keeps the alternative it inherited.
                scope.alternative = static_cast<int>(index);
                attributes = scope.Resolve(source);
                // Resolving anew brings these two back, and they must not reach the output.
                for (const char* name : {"at", "repeat"}) attributes.erase(name);
            }
            if (askedFor) attributes.erase("display");
            WriteCopy(source, attributes, places[index], scope, parent);
        }
    } catch (const std::invalid_argument& error) {
        throw Error(scope.drawing->Where(source), error.what());
    }

    void WriteCopy(Node source, Attributes attributes, const std::string& place, Scope scope, Node parent) {
        if (Take(attributes, "display") == "none") return;
        const std::string_view tag = source.name();
        // Must be asked before TakePaint removes the attribute.
        const bool shadedItself = attributes.contains("shade");
        TakePaint(attributes, scope);
        // A shape without an outline does not take on an inherited shade; it has to ask for one
        // itself.
        if (scope.stroke == "none" && IsShape(tag) && !shadedItself) scope.shade = 0;
        const std::string transform = TakeTransform(attributes, place, tag == "use", scope);
        const auto mirror = TakeNumber(attributes, "mirror");
        const auto halo = Take(attributes, "halo");
        const bool merged = Take(attributes, "outline") == "merged";
        ResolveReferences(attributes, tag, scope);

        // These effects copy what was drawn, so they need a group that holds this element alone.
        if (mirror || halo || merged) parent = Append(parent, "g");
        const Node whole = parent;
        // A second group inside the first: MergeOutlines puts its copy beside the inner one, and
        // the halo later goes under both.
        if (merged) parent = Append(parent, "g");
        if (!transform.empty()) attributes[tag == "pattern" ? "patternTransform" : "transform"] = transform;
        const Node node = Write(source, attributes, scope, parent);
        if (mirror) {
            // Maps x to 2 * mirror - x: with mirror 50, a point at 30 lands at 70.
            Append(parent, "g", {{"transform", fmt::format("matrix(-1 0 0 1 {} 0)", 2 * *mirror)}}).append_copy(node);
        }
        // Runs after the mirroring, so that both halves share one outline, and before the halo, so
        // that the halo is measured from the finished outline.
        if (merged) MergeOutlines(parent);
        if (halo) {
            const auto words = Split(*halo);
            AddHalo(whole, Numbers(words.at(0), 1)[0], scope.Color(words.size() > 1 ? words[1] : "white"));
        }
    }

    Node Write(Node source, Attributes& attributes, const Scope& scope, Node parent) {
        const std::string_view tag = source.name();
        if (tag == "use") return Use(source, attributes, scope, parent);
        // A shape with neither shade nor children needs no layers and is written as a single
        // element.
        if (IsShape(tag) && (scope.shade != 0 || source.first_child())) {
            return LayeredShape(source, attributes, scope, parent);
        }
        // A <symbol> is never drawn by itself in SVG, so its contents go into a plain group.
        const Node node = Append(parent, tag == "symbol" ? "g" : source.name(), attributes);
        if (IsPainted(tag)) Paint(node, scope);
        Children(source, scope, node);
        // Only possible once the children are written, as a <use> or an effect among them produces
        // groups.
        if (tag == "clipPath") Ungroup(node);
        return node;
    }

    void Children(Node source, const Scope& scope, Node parent) {
        for (const Node child : source.children()) {
            if (child.type() != pugi::node_element) {
                parent.append_child(pugi::node_pcdata).set_value(scope.Substitute(child.value()).c_str());
            } else if (child.name() != std::string_view("defs")) {
                WriteCopies(child, scope, parent);
            }
        }
    }

    static void Paint(Node shape, const Scope& scope) {
        // TakePaint has removed the paint from the surrounding groups, so each shape has to carry
        // its own.
        Set(shape, "fill", scope.fill);
        Set(shape, "stroke", scope.stroke);
        Set(shape, "stroke-width", fmt::format("{}", scope.strokeWidth));
        // Left behind for AddHalo, which reads a missing unit as 1.
        if (scope.unit != 1) Set(shape, "data-unit", fmt::format("{}", scope.unit));
    }

    /// A shape in three layers: its fill, its shade and children clipped to it, and its outline over them.
    Node LayeredShape(Node source, Attributes& attributes, const Scope& scope, Node parent) {
        Node group = Append(parent, "g");
        // These move to the group so that they act once on all layers. On each layer, opacity
        // would let the layers show through one another. They must be gone before `layer` first
        // copies the attributes; the clip path too has to be free of the transform, as it is used
        // inside the group.
        for (const char* name : {"transform", "opacity", "clip-path", "mask", "filter"}) {
            if (const auto value = Take(attributes, name)) Set(group, name, *value);
        }
        const auto layer = [&](Node into, const std::string& fill, const std::string& stroke) {
            const Node shape = Append(into, source.name(), attributes);
            Paint(shape, scope);
            Set(shape, "fill", fill);
            Set(shape, "stroke", stroke);
            return shape;
        };
        const std::string clip = NewId();
        // Only the outline of a clip shape counts, not its colour.
        layer(Append(_defs, "clipPath", {{"id", clip}}), "black", "none");

        // A fill for which no tone was found has no darker colour to use, so it stays flat even if
        // a shade is asked for.
        const bool shaded = scope.shade != 0 && scope.fillTone;
        layer(group, shaded ? ToCss(scope.fillTone->shade) : scope.fill, "none");
        const Node inside = Append(group, "g", {{"clip-path", "url(#" + clip + ")"}, {"data-inside", "true"}});
        if (shaded) {
            // The bottom layer has the shade's colour, and the fill lies on it, shifted up and
            // left. With a shade of 10 it moves by -5.5 and -10, which leaves a darker edge at the
            // lower right. The clip path cuts off what sticks out.
            Set(layer(inside, scope.fill, "none"), "transform",
                fmt::format("translate({} {})", -scope.shade * SHADE_SLANT, -scope.shade));
        }
        Scope inner = scope;
        // Children start out in the darker tone of their shape, without outline or shade, so a
        // simple marking needs no paint of its own.
        inner.fill = ToCss(scope.fillTone.value_or(scope.tone).shade);
        inner.fillTone.reset();
        inner.stroke = "none";
        inner.shade = 0;
        Children(source, inner, inside);
        // Drawn last, so that the outline covers the edges of the children. The mark tells
        // MergeOutlines that this is not a bare line.
        Set(layer(group, "none", scope.stroke), "data-rim", "true");
        return group;
    }

    Node Use(Node source, Attributes& attributes, Scope scope, Node parent) {
        const auto href = Take(attributes, "href");
        if (!href) throw std::invalid_argument("<use> needs an href");
        const auto palette = Take(attributes, "palette");
        const Node group = Append(parent, "g", attributes);
        // An empty group is still returned, because WriteCopy may want to mirror or outline it.
        if (href->ends_with("#none")) return group;

        // Noted now, because Follow moves the scope to the target's file.
        const Drawing* user = scope.drawing;
        const Element& target = Follow(*href, source, palette, scope);
        const bool foreign = target.IsPicture() && target.drawing != user;
        WriteCopies(target.node, scope, foreign ? EnterFile(*target.drawing, scope, group) : group, true);
        return group;
    }

    /// Finds what an href names, and moves the scope to that element's file and palette.
    const Element& Follow(const std::string& href, Node asker, std::optional<std::string> palette, Scope& scope) {
        const size_t mark = href.find('#');
        if (mark == std::string::npos) throw std::invalid_argument("\"" + href + "\" lacks its #id");
        const Source& user = scope.drawing->File();
        const Drawing& drawing =
            mark == 0 ? *scope.drawing
                      : _drawings.Open(href.substr(0, mark), user, asker ? scope.drawing->Where(asker) : user.At());
        const Element* target = drawing.Find(href.substr(mark + 1), asker);
        if (!target) throw std::invalid_argument("there is no " + href);

        // The target may come from an import of the opened drawing, so its own file is taken, not
        // `drawing`.
        scope.drawing = target->drawing;
        // A palette named by the id, as in "cat_black", beats the palette attribute.
        if (!target->palette.empty()) palette = target->palette;
        if (palette) {
            scope.palette = target->drawing->FindPalette(*palette);
            if (!scope.palette) throw std::invalid_argument("there is no palette \"" + *palette + "\" for " + href);
            // From here on the colours no longer depend on the palette that the picture is baked
            // with, so they must not count as a use of it.
            scope.usedPalette = nullptr;
            scope.paletteName = *palette;
        } else {
            // The name stays as it was even if this file lacks such a palette, so a file further
            // down the chain can still match it.
            scope.palette = ChoosePalette(*target->drawing, scope.paletteName);
        }
        // Only an id with several names sets the alternative. Otherwise that of the user carries
        // on into the target.
        if (std::string_view(target->node.attribute("id").value()).find('|') != std::string_view::npos) {
            scope.alternative = target->alternative;
        }
        return *target;
    }

    /// Moves the attributes that children inherit into the scope.
    void TakePaint(Attributes& attributes, Scope& scope) {
        // Comes first, so that the scope already holds the new tone when fill and stroke are
        // resolved.
        if (const auto name = Take(attributes, "tone")) {
            const auto tone = scope.FindTone(*name);
            if (!tone) throw std::invalid_argument("there is no colour \"" + *name + "\"");
            scope.tone = *tone;
        }
        if (const auto fill = Take(attributes, "fill")) {
            scope.fill = ResolvePaint(*fill, scope);
            // Also clears the inherited tone if the new fill has none, lest a gradient be shaded
            // in the former colour.
            scope.fillTone = scope.FindTone(*fill);
        }
        if (const auto stroke = Take(attributes, "stroke")) scope.stroke = ResolvePaint(*stroke, scope);
        scope.strokeWidth = TakeNumber(attributes, "stroke-width").value_or(scope.strokeWidth);
        scope.shade = TakeNumber(attributes, "shade").value_or(scope.shade);
    }

    static std::string TakeTransform(Attributes& attributes, const std::string& place, bool isUse, Scope& scope) {
        // SVG applies the last transform in the list first. So the element is scaled by `size` and
        // `scale` round its own origin, then turned, then moved to its place, and the order of
        // these steps matters.
        std::string transform = Take(attributes, "transform").value_or("") + place;
        // On other elements, such as <rect>, x and y are part of the shape and stay attributes.
        if (isUse && (attributes.contains("x") || attributes.contains("y"))) {
            const double x = TakeNumber(attributes, "x").value_or(0);
            transform += fmt::format(" translate({} {})", x, TakeNumber(attributes, "y").value_or(0));
        }
        if (const auto turn = Take(attributes, "turn")) transform += " rotate(" + *turn + ")";
        if (const auto scale = Take(attributes, "scale")) transform += " scale(" + *scale + ")";
        if (const auto size = Take(attributes, "size")) {
            const auto sides = Numbers(*size);
            if (sides.empty() || sides.front() * sides.back() == 0) throw std::invalid_argument("size must not be 0");
            // A single number serves both sides: "50" gives scale(0.5 0.5), and "50 200" gives
            // scale(0.5 2).
            transform += fmt::format(" scale({} {})", sides.front() / SHAPE_SIZE, sides.back() / SHAPE_SIZE);
            const double factor = std::sqrt(std::abs(sides.front() * sides.back())) / SHAPE_SIZE;
            // Keeps lines equally thick at any size: at size 50 the factor is 0.5, so a stroke of
            // 4 becomes 8 and is drawn as 4 again. Uneven sides use their geometric mean. Plain
            // `scale` has no such correction, so lines grow with it.
            for (double* length : {&scope.strokeWidth, &scope.shade, &scope.unit}) *length /= factor;
        }
        return transform;
    }

    void ResolveReferences(Attributes& attributes, std::string_view tag, const Scope& scope) {
        for (auto& [name, value] : attributes) {
            if (value.starts_with("url(") || name == "color" || name.ends_with("-color")) {
                // The output holds only copied definitions, so references to the source's ids have
                // to be replaced by the new ones.
                value = ResolvePaint(value, scope);
            } else if (name == "href" && tag != "use") {
                value = "#" + Define(value, scope);
            }
        }
    }

    std::string ResolvePaint(const std::string& paint, const Scope& scope) {
        const auto words = Split(paint, "(,)");
        // A paint with brackets splits into a name and its arguments, as "down(sky, cream)" does;
        // a plain colour stays one word. CSS's rgb() looks like a gradient here, so it is told
        // apart by its start.
        if (words.size() < 2 || paint.starts_with("rgb")) return scope.Color(paint);
        return "url(#" + (words[0] == "url" ? Define(words[1], scope) : DefineGradient(words, scope)) + ")";
    }

    /// Copies a gradient, pattern, clip path, mask or filter into the picture, and gives its new id.
    std::string Define(const std::string& href, Scope scope) {
        const Element& target = Follow(href, {}, std::nullopt, scope);
        // The contents of a mask or clip path must not take on the outline and shade of the shape
        // that refers to it.
        scope.stroke = "none";
        scope.shade = 0;
        // A holder of its own makes the written element easy to find again, as its first child.
        // Each reference gets a new copy, because the colours depend on the scope.
        const Node holder = Append(_defs, "g");
        WriteCopies(target.node, scope, holder, true);
        const std::string id = NewId();
        Set(holder.first_child(), "id", id);
        return id;
    }

    /// Makes the gradient "down(sky, white .8, cream)", given as its name and its stops.
    std::string DefineGradient(const std::vector<std::string>& words, const Scope& scope) {
        const std::string& kind = words[0];
        // The words include the name, so three of them mean two colours. This also keeps the
        // division for the offsets below from dividing by zero.
        if ((kind != "down" && kind != "across" && kind != "radial") || words.size() < 3) {
            throw std::invalid_argument("a gradient is down(), across() or radial(), with two colours or more");
        }
        const std::string id = NewId();
        const Node gradient = Append(_defs, kind == "radial" ? "radialGradient" : "linearGradient", {{"id", id}});
        if (kind == "down") {
            // A linear gradient runs from left to right by default, which is what across() needs;
            // this turns it to run from top to bottom.
            Set(gradient, "x2", "0");
            Set(gradient, "y2", "1");
        }
        for (size_t index = 1; index < words.size(); ++index) {
            const auto stop = Split(words[index]);
            const std::string offset =
                stop.size() > 1 ? stop[1] : fmt::format("{}", (index - 1.0) / (words.size() - 2));
            Append(gradient, "stop", {{"offset", offset}, {"stop-color", scope.Color(stop[0])}});
        }
        return id;
    }

    // Unique only within one picture's markup, as each Expander counts from d1.
    std::string NewId() { return fmt::format("d{}", ++_definitions); }

    Drawings& _drawings;
    // Has to stay above _defs and _content: members are initialised in this order, and those two
    // are appended to it.
    pugi::xml_document _output;
    Node _defs;
    Node _content;
    int _definitions = 0;
};

}  // namespace

Expanded Expand(Drawings& drawings, const Element& picture, const std::string& palette) {
    // A new Expander for each picture starts with an empty output, while the opened drawings are
    // shared between calls.
    return Expander(drawings).Run(picture, palette);
}

}  // namespace bake::svg
