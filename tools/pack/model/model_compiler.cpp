/*
 * Compiles the written parts of a model into a mesh, all within the constructor. AddParts reads
 * each line and gives it a random generator, AddCopies goes through its copying clauses, and
 * AddPart applies the other keywords and then builds a shape, or goes back to AddParts for a piece
 * or for children. What a line sets travels down in a Scope that is copied at each step, so it
 * reaches nested parts but not siblings. The builder, the bones and their order are shared by the
 * whole model.
 */
#include "pack/model/model_compiler.hpp"

#include <fmt/format.h>
#include <glm/gtc/matrix_transform.hpp>

namespace pack {
namespace {

using engine::Mat4;
using engine::RandomGenerator;
using engine::Value;
using engine::Vec3;

constexpr int DeepestNesting = 32;
constexpr float MostCopies = 2000;
constexpr std::size_t MostVertices = 400'000;

// A word that can be read as both is taken as a colour.
std::optional<Meaning> MeaningOf(std::string_view word, const Names& names, RandomGenerator& random) {
    if (const auto color = ColorOf(word, names, random)) return *color;
    if (const auto number = NumberOf(word, names, random)) return *number;
    return std::nullopt;
}

void Assign(Names& target, std::string_view assignment, const Names& known, const PartLine& line,
            RandomGenerator& random) {
    const std::size_t sign = assignment.find('=');
    // Without a "=", sign + 1 wraps round to 0 and the whole word is read; the next line then
    // rejects it.
    const auto meaning = MeaningOf(assignment.substr(sign + 1), known, random);
    if (!meaning || sign == std::string_view::npos) line.Fail(fmt::format("'{}' sets no number or colour", assignment));
    target[std::string(assignment.substr(0, sign))] = *meaning;
}

int AxisOf(std::string_view word, const PartLine& line) {
    if (word != "x" && word != "y" && word != "z") line.Fail(fmt::format("'{}' is no axis", word));
    // The result serves as an index into vectors and matrices: x is 0, y is 1, z is 2.
    return word.front() - 'x';
}

Mat4 Moved(Vec3 by) {
    return glm::translate(Mat4(1), by);
}

Mat4 Turned(Vec3 degrees) {
    return glm::mat4_cast(engine::FromEuler(degrees));
}

/// One placement for each copy that the clause asks for; none for a clause of another kind.
std::optional<std::vector<Mat4>> CopiesOf(PartLine::Clause clause, const PartLine& line, const Names& names,
                                          RandomGenerator& random) {
    if (clause.keyword == "mirror") {
        Vec3 flip(1);
        flip[AxisOf(clause.words.front(), line)] = -1;
        // The unchanged copy comes first; AddCopies relies on the second being the flipped one.
        return std::vector{Mat4(1), glm::scale(Mat4(1), flip)};
    }
    const bool repeats = clause.keyword == "repeat";
    const bool scatters = clause.keyword == "scatter";
    if (!repeats && !scatters && clause.keyword != "around") return std::nullopt;

    Vec3 axis = engine::UpAxis;
    if (!repeats && !scatters && clause.words.size() == 2) {
        // A column of the identity matrix is the unit vector of that axis. The word is then
        // removed from this function's own copy of the clause, so that just the count is left to
        // read as a number.
        axis = Mat4(1)[AxisOf(clause.words.back(), line)];
        clause.words.pop_back();
    }
    // The count comes first. After it, "repeat" takes a step in x, y and z, and "scatter" takes a
    // width and a depth.
    const auto n = line.Numbers(clause, names, random, {repeats ? 4u : scatters ? 3u : 1u});
    if (n[0] < 0 || n[0] > MostCopies) line.Fail(fmt::format("expected from 0 to {} copies", MostCopies));
    // A fraction is cut off, so 2.7 makes 2 copies. A count of 0 gives an empty list, which drops
    // the part, while nullopt means that the clause makes no copies at all.
    std::vector<Mat4> copies(static_cast<std::size_t>(n[0]));
    for (float i = 0; Mat4 & copy : copies) {
        if (repeats) {
            copy = Moved(Vec3(n[1], n[2], n[3]) * i);
        } else if (scatters) {
            // The braces fix the order of the draws, x before z, so a layout can be repeated. A
            // width of 4 gives x from -2 to 2.
            copy = Moved({random.Range(-n[1], n[1]) / 2, 0, random.Range(-n[2], n[2]) / 2});
        } else {
            // The turns share out the full circle: with 6 copies, the one at i = 2 is turned by
            // 120 degrees.
            copy = Turned(axis * (360 * i / copies.size()));
        }
        ++i;
    }
    return copies;
}

Mat4 PlacementOf(const PartLine& line, const Names& names, RandomGenerator& random) {
    // The order is fixed, however the line is written: a point is first laid along its axis, then
    // scaled, turned and at last moved. So "at" is not affected by the line's own scale or turn.
    Mat4 placement(1);
    if (const auto* at = line.Find("at")) {
        const auto n = line.Numbers(*at, names, random, {2, 3});
        // Two numbers are x and z on the ground: "at 3 5" moves by (3, 0, 5).
        placement *= Moved({n.front(), n.size() == 3 ? n[1] : 0, n.back()});
    }
    if (const auto* turn = line.Find("turn")) {
        const auto n = line.Numbers(*turn, names, random, {1, 3});
        placement *= Turned(n.size() == 3 ? Vec3(n[0], n[1], n[2]) : Vec3(0, n[0], 0));
    }
    if (const auto* scale = line.Find("scale")) {
        const auto n = line.Numbers(*scale, names, random, {1, 3});
        placement = glm::scale(placement, n.size() == 3 ? Vec3(n[0], n[1], n[2]) : Vec3(n[0]));
    }
    if (const auto* along = line.Find("along")) {
        // These turn the upright axis of a shape onto x, y or z.
        constexpr Vec3 Turns[] = {{0, 0, -90}, {0, 0, 0}, {-90, 0, 0}};
        placement *= Turned(Turns[AxisOf(along->words.front(), line)]);
    }
    return placement;
}

void Taper(std::vector<Face>& faces, engine::Vec2 atTop) {
    const engine::Bounds bounds = BoundsOf(faces);
    for (Vec3& point : faces | std::views::join) {
        // The foot keeps its size and the top gets the full factor. With 0.5 at the top, a corner
        // halfway up is scaled by 0.75, so x = 2 becomes 1.5. A flat shape stays as it is.
        const float share = bounds.Size().y > 0 ? (point.y - bounds.min.y) / bounds.Size().y : 0;
        point *= glm::mix(Vec3(1), Vec3(atTop.x, 1, atTop.y), share);
    }
}

/// Corners that meet move alike, so the shape stays closed.
void Roughen(std::vector<Face>& faces, float by, std::uint64_t seed) {
    for (Vec3& point : faces | std::views::join) {
        std::uint64_t key = seed;
        // The key is made from the corner's old position, so it must be complete before the point
        // moves.
        for (int axis = 0; axis < 3; ++axis) key = key * 1'000'003 + engine::ToInt(std::round(point[axis] * 997));
        RandomGenerator random(key);
        point += Vec3{random.Range(-by, by), random.Range(-by, by), random.Range(-by, by)};
    }
}

// "ArmL" becomes "ArmR" and the other way round; a name with neither ending is kept.
std::string OtherSide(const std::string& bone) {
    if (bone.ends_with('L') || bone.ends_with('R'))
        return bone.substr(0, bone.size() - 1) + (bone.back() == 'L' ? 'R' : 'L');
    return bone;
}

}  // namespace

void ModelLibrary::AddNames(const Value& map) {
    RandomGenerator random(0);
    for (const auto& [name, value] : map.Members()) {
        // Entries that are no text, number or colour are skipped here, whereas Enter fails on
        // them. A value can use the names set before it.
        const auto meaning = value.IsText() ? MeaningOf(value.Text(), names, random) : std::nullopt;
        if (meaning) names[name] = *meaning;
    }
}

ModelCompiler::ModelCompiler(const ModelLibrary& library, const Value& file, const Value& parts,
                             std::vector<engine::Mesh::Bone> joints, Form form)
    : library(library), joints(std::move(joints)) {
    // The library's names come first, so the file's own "let" can use or replace them. The fixed
    // seeds make the same input give the same model.
    Scope scope{.names = library.names, .options = {.far = form == Form::Far}};
    Enter(scope, file);
    RandomGenerator random(0);
    AddParts(parts, scope, random);
}

Value ModelCompiler::Fields() const {
    Value fields = Value::Map();
    // A model on a single bone gets no list. Otherwise the list's order must stay that of bones,
    // since the vertices refer to bones by index.
    if (bones.size() == 1) return fields;
    for (const auto& [name, at] : bones) {
        const Value place = Value::List({fmt::to_string(at.x), fmt::to_string(at.y), fmt::to_string(at.z)});
        fields["bones"].Items().push_back(Value::Map({{"name", name}, {"at", place}}));
    }
    return fields;
}

void ModelCompiler::Enter(Scope& scope, const Value& file) const {
    const Value* names = file.Find("let");
    // The scope's file changes even when there is no "let". If it is the current file already, its
    // names are not read again, because that would undo what arguments or copies have set since.
    if (std::exchange(scope.file, &file) == &file || !names) return;
    RandomGenerator random(0);
    for (const auto& [name, value] : names->Members()) {
        const auto meaning = MeaningOf(value.Text(), scope.names, random);
        if (!meaning) value.Fail(fmt::format("'{}' is no number or colour", value.Text()));
        scope.names[name] = *meaning;
    }
}

void ModelCompiler::AddParts(const Value& parts, const Scope& scope, RandomGenerator& random) {
    const std::uint64_t seed = random.Next();
    for (const Value& part : parts.Items()) {
        const PartLine line(part, scope.names);
        // Depth grows by one with each nested part, so a piece that calls itself ends here and not
        // in a stack overflow.
        if (scope.depth > DeepestNesting) line.Fail("it uses itself");
        // From the line's own text, so that changing one line doesn't shuffle the others.
        const std::string& text = line.children ? part.Members().front().first : part.Text();
        const auto* given = line.Find("seed");
        // A given seed makes the line independent of the list around it. Without one, two lines of
        // equal text in the same list draw the same numbers.
        RandomGenerator own(given ? engine::ToInt(line.Numbers(*given, scope.names, random, {1})[0])
                                  : seed + engine::Crc32(engine::AsBytes(text)));
        AddCopies(line, 0, scope, own);
    }
}

// Each copying clause loops over its copies and leaves the rest of the line to the next call, so
// counts multiply and the first clause is the outermost: "repeat" with 3 copies, then "mirror",
// gives 6 parts. The copies draw from one generator in turn, so they can differ.
void ModelCompiler::AddCopies(const PartLine& line, std::size_t clause, const Scope& scope, RandomGenerator& random) {
    if (clause == line.clauses.size()) return AddPart(line, scope, random);
    const auto copies = CopiesOf(line.clauses[clause], line, scope.names, random);
    if (!copies) return AddCopies(line, clause + 1, scope, random);

    const bool mirrors = line.clauses[clause].keyword == "mirror";
    for (std::size_t i = 0; i < copies->size(); ++i) {
        Scope copy = scope;
        copy.placement *= (*copies)[i];
        // Flipping twice cancels out, hence the exclusive or. Just a flip in x swaps the left and
        // right bones.
        if (mirrors) copy.mirrored ^= i == 1 && line.clauses[clause].words.front() == "x";
        // Later clauses and the part itself can use "i"; with nested clauses they see the
        // innermost one. A mirror leaves it alone.
        if (!mirrors) copy.names["i"] = static_cast<float>(i);
        AddCopies(line, clause + 1, copy, random);
    }
}

void ModelCompiler::AddPart(const PartLine& line, Scope scope, RandomGenerator& random) {
    const auto numberAfter = [&](std::string_view keyword, float fallback) {
        const auto* clause = line.Find(keyword);
        return clause ? line.Numbers(*clause, scope.names, random, {1})[0] : fallback;
    };
    const auto colorOf = [&](std::string_view word) {
        const auto color = ColorOf(word, scope.names, random);
        if (!color) line.Fail(fmt::format("'{}' is no colour", word));
        return *color;
    };
    ++scope.depth;
    scope.placement *= PlacementOf(line, scope.names, random);
    scope.options.sides = std::clamp(engine::ToInt(numberAfter("sides", scope.options.sides)), 0, 64);
    scope.options.bevel = std::max(numberAfter("bevel", scope.options.bevel), 0.0f);
    scope.variation = numberAfter("vary", scope.variation);
    // Like "glow" below, this can be switched on for nested parts but not off again.
    scope.faceted |= line.Find("facet") != nullptr;
    scope.finish.glows |= line.Find("glow") != nullptr;
    if (line.color) scope.finish.color = colorOf(*line.color);
    if (const auto* fade = line.Find("fade")) scope.finish.topColor = colorOf(fade->words.front());
    if (const auto* bone = line.Find("bone")) scope.bone = bone->words.front();

    const ShapeKind* shape = FindShape(line.head.keyword);
    // Arguments are read with the names from before the line, so in "a=b b=a" the second still
    // sees the old "a".
    const Names outer = scope.names;
    const Value* pieceParts = nullptr;
    Scope inPiece = scope;
    if (shape) {
        AddShape(*shape, line, scope, random);
    } else if (line.head.keyword != "group") {
        const Piece piece = FindPiece(line, *scope.file);
        pieceParts = piece.parts;
        Enter(inPiece, *piece.file);
        // The names of a piece are set in this order: its file's "let", its defaults, then the
        // line's arguments, each able to replace the one before. A default can use those to its
        // left.
        for (const auto assignment : piece.defaults) Assign(inPiece.names, assignment, inPiece.names, line, random);
    }
    // What is left over in the head is a mistake; "use" may keep one word, the path. The words of
    // a shape are checked in AddShape.
    if (!shape && line.head.words.size() > (line.head.keyword == "use" ? 1 : 0)) {
        line.Fail(fmt::format("'{}' is no colour or keyword", line.head.words.back()));
    }
    // The arguments of a piece are seen inside it, not by the line's children. Those of a shape or
    // group go to the children, as the shape is already built.
    for (const auto assignment : line.arguments)
        Assign(pieceParts ? inPiece.names : scope.names, assignment, outer, line, random);
    if (pieceParts) AddParts(*pieceParts, inPiece, random);
    if (line.children) AddParts(*line.children, scope, random);
}

void ModelCompiler::AddShape(const ShapeKind& kind, const PartLine& line, const Scope& scope, RandomGenerator& random) {
    const auto numbers = line.Numbers(line.head, scope.names, random);
    if (numbers.size() < kind.fewestNumbers || numbers.size() > kind.mostNumbers) {
        line.Fail(fmt::format("'{}' takes {}", kind.name, kind.usage));
    }
    std::vector<Face> faces = kind.build(numbers, scope.options);
    if (const auto* taper = line.Find("taper")) {
        const auto n = line.Numbers(*taper, scope.names, random, {1, 2});
        Taper(faces, {n.front(), n.back()});
    }
    const auto* rough = line.Find("rough");
    if (rough) Roughen(faces, line.Numbers(*rough, scope.names, random, {1})[0], random.Next());
    // Such a shape is centred on its height, so that it turns about its middle.
    const bool centered = line.Find("mid") || line.Find("along");

    Finish finish = scope.finish;
    finish.color = Shifted(finish.color, random.Range(-scope.variation, scope.variation));
    finish.smooth = kind.smooth && !scope.faceted && !rough;
    finish.bone = BoneIndex(scope, line);
    // The shift is applied before the rest of the placement: a shape from 0 to 2 is lowered by 1.
    // Its bounds must be read before the faces are moved into the builder.
    const Mat4 placement = scope.placement * Moved({0, centered ? -BoundsOf(faces).Center().y : 0, 0});
    builder.Add(std::move(faces), placement, finish);
    if (builder.VertexCount() > MostVertices) line.Fail(fmt::format("the model has over {} vertices", MostVertices));
}

// This gives the library's own value and not a copy, since Enter tells files apart by address.
const Value& ModelCompiler::FileAt(std::string_view path, const PartLine& line) const {
    const auto found = library.files.find(path);
    if (found == library.files.end()) line.Fail(fmt::format("there is no model '{}'", path));
    return found->second;
}

ModelCompiler::Piece ModelCompiler::FindPiece(const PartLine& line, const Value& file) const {
    if (line.head.keyword == "use") {
        const Value& used = FileAt(line.head.words.front(), line);
        return {&used, {}, &used.At("parts")};
    }
    // The line's own file is searched first, then its imports in order, and the first match wins.
    // Imports of imports are not followed.
    std::vector<const Value*> reachable{&file};
    if (const Value* imports = file.Find("import")) {
        for (const Value& path : imports->Items()) reachable.push_back(&FileAt(path.Text(), line));
    }
    for (const Value* candidate : reachable) {
        const Value* pieces = candidate->Find("pieces");
        if (!pieces) continue;
        for (const auto& [heading, parts] : pieces->Members()) {
            const auto words = WordsOf(heading);
            if (!words.empty() && words.front() == line.head.keyword) {
                // The first word of a heading is the piece's name and the others are its defaults.
                // The file goes along so that Enter can bring in its names.
                return {candidate, {words.begin() + 1, words.end()}, &parts};
            }
        }
    }
    line.Fail(fmt::format("'{}' is no shape or piece", line.head.keyword));
}

std::uint8_t ModelCompiler::BoneIndex(const Scope& scope, const PartLine& line) {
    const std::string name = scope.mirrored ? OtherSide(scope.bone) : scope.bone;
    auto bone = std::ranges::find(bones, name, &engine::Mesh::Bone::name);
    if (bone == bones.end()) {
        const auto joint = std::ranges::find(joints, name, &engine::Mesh::Bone::name);
        if (joint == joints.end()) line.Fail(fmt::format("the skeleton has no upright bone '{}'", name));
        if (bones.size() == engine::Mesh::MostBones) line.Fail("the model uses too many bones");
        // New bones go to the end, so indices already written into vertices stay right. The
        // iterator is taken from insert because growing the vector invalidates the old one.
        bone = bones.insert(bone, *joint);
    }
    return static_cast<std::uint8_t>(bone - bones.begin());
}

}  // namespace pack
