/*
 * Writes small model descriptions, packs them as the real content would be, and examines the
 * meshes that come out of the bundle. Shapes are judged by enclosed volume, pieces by bounds,
 * colours and bones, and far forms by vertex counts. Faulty descriptions must fail while packing,
 * with their place named.
 */
#include <numbers>

#include "engine/resources/resources.hpp"
#include "pack/packer.hpp"
#include "support/graphics_test.hpp"

namespace pack {
namespace {

using engine::Vec3;

class Models : public support::GraphicsTest {
protected:
    Models() {
        // All content goes into the built-in bundle, the one Packed decodes.
        Write("bundles.yaml", "{builtIn: ['*'], groups: {}}");
        Write("models/palette.yaml", "{red: '#F00', blue: '#00F'}");
    }

    void Write(const std::string& path, std::string_view text) { support::WriteText(content / path, text); }

    std::shared_ptr<engine::Mesh> Packed(std::string_view address) {
        const DataFolder data = Pack({content});
        return engine::AssetBundle::Decode(data.at(std::string(engine::ResourceLibrary::BuiltInFile)))
            ->Load<engine::Mesh>(address);
    }

    engine::Path content = folder.Path() / "content";
};

/// Right only for a closed surface whose triangles all face outwards.
float VolumeOf(const engine::Mesh& mesh) {
    const auto& [vertices, indices] = mesh.GetGeometry();
    float volume = 0;
    for (std::size_t i = 0; i < indices.size(); i += 3) {
        const auto corner = [&](int n) { return vertices[indices[i + n]].position; };
        // Each triangle forms a tetrahedron with the origin, whose signed volume is a sixth of
        // this product. Faces turned away from the origin add and those turned towards it
        // subtract, so for a closed surface the sum doesn't depend on where the shape stands.
        volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
    }
    return volume;
}

TEST_F(Models, ShapesAreClosedAndFaceOutwards) {
    constexpr float Pi = std::numbers::pi_v<float>;
    // Volumes follow from the dimensions: the pill of radius 1 and height 3 is a cylinder of
    // height 1 plus a ball, π + 4π/3 = 7π/3. The rod to (0, 3, 4) is 5 long. The prism's notched
    // outline has area 4 - 1 = 3 and depth 2, giving 6; the slab lists the same outline in the
    // opposite direction and must still face outwards. Mirroring keeps the original and adds a
    // copy, hence 2.
    const std::pair<std::string, float> cases[] = {
        {"box 1 2 3", 6},
        {"box 2 bevel .05", 8},
        {"box 2 3 2 taper 0", 4},
        {"cyl 1 2", 2 * Pi},
        {"cone 1 3", Pi},
        {"ball 1 2 3", 8 * Pi},
        {"dome 1", 2 * Pi / 3},
        {"pill 1 3", 7 * Pi / 3},
        {"tube 2 1 1", 3 * Pi},
        {"ring 2 1", 32.6f},
        {"rod 1 0 0 0 0 3 4", 5 * Pi},
        {"rod 1 0 0 0 0 2 0", 2 * Pi},
        {"roof 2 3 4", 12},
        {"wedge 2 3 4", 12},
        {"prism 2 0 0 2 0 2 2 1 1 0 2", 6},
        {"slab 2 0 2 1 1 2 2 2 0 0 0", 6},
        {"box 1 mirror x", 2},
        {"box 1 around 3 z repeat 2 5 0 0", 6},
    };
    for (const auto& [line, volume] : cases) {
        // Flat sides hold slightly less than a true curve, about 0.3% less for a cylinder of 48
        // sides, which the 2% margin covers. Standing away from the origin makes a gap or a
        // reversed face show in the sum.
        EXPECT_NEAR(VolumeOf(*Model("[" + line + " sides 48 at 3 7 1]")), volume, volume * 0.02f) << line;
    }
}

TEST_F(Models, PiecesTakeArgumentsAcrossFilesAndBindToMirroredBones) {
    Write("templates/Rig.yaml",
          "children: [{name: hips, position: [0, 1, 0], children: [{name: armL, position: "
          "[-1, 0, 0]}, {name: armR, position: [1, 0, 0]}]}]");
    Write("models/Props.yaml", "{pieces: {post h=1 paint=red: [box 1 h*2-(1+1)/2 1 paint glow]}, parts: [post]}");
    Write("models/A.yaml",
          "{import: [Props], skeleton: Rig, meshes: {tinted: [use Props red=blue]}, "
          "parts: [post h=3 paint=blue at -4 0 bone armL mirror x]}");
    const auto mesh = Packed("Models/A");
    // With h=3 the height is 3*2-(1+1)/2 = 5. The mirrored copy stands at x = 4 and is 1 wide, so
    // it reaches 4.5.
    EXPECT_EQ(mesh->GetBounds().max, Vec3(4.5f, 5, 0.5f));
    for (const engine::Vertex& vertex : mesh->GetGeometry().vertices) {
        EXPECT_EQ(vertex.color, Blue);
        // The piece at negative x follows armL at (-1, 1, 0), and its mirrored copy must follow
        // armR at (1, 1, 0), not the bone named in the line.
        EXPECT_EQ(mesh->Bones()[vertex.bone].at, Vec3(glm::sign(vertex.position.x), 1, 0));
    }
    EXPECT_EQ(Packed("Models/A/tinted")->GetGeometry().vertices.front().color, Blue);
}

TEST_F(Models, CharactersAndWeaponsGetAFarFormWithFewerSidesAndTheSameBones) {
    Write("templates/Rig.yaml", "children: [{name: head, position: [0, 1, 0]}]");
    const std::string roundAndSquare = "[ball .5 bone head at 0 1 0, cyl .2 1 sides 5, box .4 at 1 0 0, ring 1 .1]";
    for (const std::string folder : {"Character", "Weapon", "Props"}) {
        Write("models/" + folder + "/a.yaml", "{skeleton: Rig, parts: " + roundAndSquare + "}");
        Write("models/" + folder + "/b.yaml", "{skeleton: Rig, parts: [box 1, box .5 at 2 0 0 bone head]}");
    }
    for (const std::string folder : {"Character", "Weapon"}) {
        const auto mesh = Packed("Models/" + folder + "/a");
        const engine::Mesh* far = mesh->FarForm();
        ASSERT_NE(far, nullptr) << folder;
        EXPECT_LT(far->GetGeometry().vertices.size(), mesh->GetGeometry().vertices.size() * 4 / 5);
        EXPECT_EQ(far->Bones().size(), 2);
        EXPECT_EQ(far->Bones()[1].name, "head");
        // Bone 1 is the head; the simpler ball must still hang on it, or it would stay behind when
        // the head moves.
        EXPECT_GT(std::ranges::count(far->GetGeometry().vertices, 1, &engine::Vertex::bone), 0);
        // The renderer keeps the near form's bounds for both, which holds while the round shapes keep their reach.
        EXPECT_LT(glm::distance(far->GetBounds().min, mesh->GetBounds().min), 0.15f);
        EXPECT_LT(glm::distance(far->GetBounds().max, mesh->GetBounds().max), 0.15f);
        EXPECT_EQ(Packed("Models/" + folder + "/b")->FarForm(), nullptr) << "nothing in it is round";
    }
    // The same round shapes get no far form here, because the folder decides as well.
    EXPECT_EQ(Packed("Models/Props/a")->FarForm(), nullptr);
}

TEST_F(Models, AMistakeNamesItsFileAndLine) {
    const std::pair<std::string, std::string> cases[] = {
        {"blob 1", "'blob' is no shape or piece"},
        {"box 1 mauve", "'mauve' is no number, colour or keyword"},
        {"box 1/0", "is no number"},
        {"cyl 1", "'cyl' takes radius height"},
        {"box 1 at 1", "'at' takes 2 or 3 numbers"},
        {"box 1 mirror w", "'w' is no axis"},
        {"box 1 bone tail", "no upright bone 'tail'"},
        {"use Missing", "there is no model 'Missing'"},
        {"use A", "it uses itself"},
    };
    for (const auto& [line, reason] : cases) {
        // The faulty entry sits on the second line of the text, which is the line the message must
        // name.
        Write("models/A.yaml", "parts:\n  - " + line);
        EXPECT_THAT([&] { Pack({content}); }, testing::ThrowsMessage<engine::ContentError>(testing::AllOf(
                                                  testing::HasSubstr("A.yaml:2"), testing::HasSubstr(reason))));
    }
}

}  // namespace
}  // namespace pack
