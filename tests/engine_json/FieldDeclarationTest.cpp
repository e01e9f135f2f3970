// The field declaration as scene components use it: base classes, non-copyable types, codecs added by
// other engine code and the hook through which the content loader resolves references.
#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "engine/json/Record.h"

namespace {

struct Vec2 {
    float x = 0;
    float y = 0;
    bool operator==(const Vec2&) const = default;
};

// Stands in for a reference to another object of the same tree, resolved by the loader.
struct ObjectRef {
    int target = 0;
};

// Serves both directions: reading looks up a path in objects, writing looks up a number in names.
// The maps are not linked, so a test that reads and writes a reference fills both.
class Resolver : public engine::json::CodecHook {
public:
    std::map<std::string, int, std::less<>> objects;
    std::map<int, std::string> names;
};

}  // namespace

// The unnamed namespace is closed before this point because a specialisation has to be declared in
// a namespace that encloses the original template.
template <>
struct engine::json::Codec<Vec2> {
    static bool Read(const nlohmann::json& in, Vec2& out, ReadContext& ctx) {
        if (!in.is_array() || in.size() != 2) return ctx.Fail("expected [x, y]");
        // Both numbers go into a local first, so a failure in the second one leaves out as it was.
        Vec2 value;
        for (std::size_t i = 0; i < 2; ++i) {
            // Puts the index into the error path while the element is read: a bad second number in
            // anchorMin is reported at anchorMin[1].
            ReadContext::IndexScope scope(ctx, i);
            if (!Codec<float>::Read(in[i], i == 0 ? value.x : value.y, ctx)) return false;
        }
        out = value;
        return true;
    }
    static void Write(const Vec2& value, Writer& out) {
        out.BeginArray();
        out.Number(value.x);
        out.Number(value.y);
        out.EndArray();
    }
};

template <>
struct engine::json::Codec<ObjectRef> {
    static bool Read(const nlohmann::json& in, ObjectRef& out, ReadContext& ctx) {
        auto* resolver = ctx.HookAs<Resolver>();
        // The hook is missing when the caller of the read passed none; this ends as an ordinary
        // read error with a path, not as a crash.
        if (resolver == nullptr) return ctx.Fail("object references need the content loader");
        // Must come before get_ref, which throws when the value is not a string.
        if (!in.is_string()) return ctx.Fail("expected an object path");
        const auto it = resolver->objects.find(in.get_ref<const std::string&>());
        if (it == resolver->objects.end()) return ctx.Fail("no object " + in.get<std::string>());
        out.target = it->second;
        return true;
    }
    static void Write(const ObjectRef& value, Writer& out) {
        auto* resolver = out.HookAs<Resolver>();
        // Writing has no error to return here, so without a hook the reference becomes null and
        // the text stays valid JSON.
        if (resolver == nullptr) return out.Null();
        // Throws std::out_of_range for a number that is not in names, so with a hook each target
        // to be written needs an entry, a default 0 included.
        out.String(resolver->names.at(value.target));
    }
};

namespace {

struct Rect {
    Vec2 anchorMin;
    // Stays at 1, 1 when the text has no anchorMax, as the first test below checks.
    Vec2 anchorMax{1, 1};
    static constexpr auto Fields() {
        return engine::json::Fields(engine::json::Field("anchorMin", &Rect::anchorMin),
                                    engine::json::Field("anchorMax", &Rect::anchorMax));
    }
};

class Component {
public:
    virtual ~Component() = default;
    bool enabled = true;
    static constexpr auto Fields() { return engine::json::Fields(engine::json::Field("enabled", &Component::enabled)); }
};

// Not copyable, private fields, a base class.
class LoadingUI : public Component {
public:
    LoadingUI() = default;
    LoadingUI(const LoadingUI&) = delete;
    LoadingUI& operator=(const LoadingUI&) = delete;

    float Speed() const { return speed_; }
    const Rect& RectValue() const { return rect_; }
    int Target() const { return loadingImage_.target; }
    const std::vector<std::string>& Images() const { return loadImages_; }

    static constexpr auto Fields() {
        using engine::json::Field;
        // The base class passes its own field list as the first entry, which puts enabled ahead of
        // the members declared here. The lists are built inside the class, so they can name
        // private members.
        return engine::json::Fields(Component::Fields(), Field("speed", &LoadingUI::speed_),
                                    Field("rect", &LoadingUI::rect_), Field("loadImages", &LoadingUI::loadImages_),
                                    Field("loadingImage", &LoadingUI::loadingImage_));
    }

private:
    float speed_ = 2.5f;
    Rect rect_;
    std::vector<std::string> loadImages_;
    ObjectRef loadingImage_;
    // Not in the field list, so it is neither read nor written. It also makes the class impossible
    // to copy by itself, so reading has to work in place on the caller's object.
    std::unique_ptr<int> state_ = std::make_unique<int>(0);
};

static_assert(engine::json::HasFields<LoadingUI>);
// Vec2 has its own codec and no Fields function, so it must not be taken for a record with named
// members.
static_assert(!engine::json::HasFields<Vec2>);

TEST(FieldDeclaration, ComponentWithBaseClassReadsThroughTheHook) {
    Resolver resolver;
    resolver.objects["loadingImage"] = 7;
    LoadingUI ui;
    engine::json::Error error;
    ASSERT_TRUE(engine::json::ReadLenient(
        std::string_view(
            R"({"type":"LoadingUI","enabled":false,"rect":{"anchorMin":[0,0.5]},)"
            R"("loadImages":["UtilityUI/Loading/0","UtilityUI/Loading/1"],"loadingImage":"loadingImage"})"),
        ui, &error, &resolver))
        << error.Text();
    EXPECT_FALSE(ui.enabled);
    // The text has no speed, so the default stays. The "type" member belongs to no field and is
    // ignored.
    EXPECT_FLOAT_EQ(ui.Speed(), 2.5f);
    EXPECT_EQ(ui.RectValue().anchorMin, (Vec2{0, 0.5f}));
    EXPECT_EQ(ui.RectValue().anchorMax, (Vec2{1, 1}));
    EXPECT_EQ(ui.Images(), (std::vector<std::string>{"UtilityUI/Loading/0", "UtilityUI/Loading/1"}));
    EXPECT_EQ(ui.Target(), 7);
}

TEST(FieldDeclaration, ExtensionCodecErrorsCarryTheMemberPath) {
    Resolver resolver;
    LoadingUI ui;
    engine::json::Error error;
    EXPECT_FALSE(
        engine::json::ReadLenient(std::string_view(R"({"rect":{"anchorMin":[0,"top"]}})"), ui, &error, &resolver));
    // The path is put together from the record members and the index added by the Vec2 codec.
    EXPECT_EQ(error.Text(), "rect.anchorMin[1]: expected a number");
    EXPECT_EQ(ui.RectValue().anchorMin, (Vec2{0, 0}));

    // The hook is there but its objects map is empty, so the lookup itself fails.
    EXPECT_FALSE(engine::json::ReadLenient(std::string_view(R"({"loadingImage":"nothing"})"), ui, &error, &resolver));
    EXPECT_EQ(error.Text(), "loadingImage: no object nothing");

    // The same member without a hook: the codec fails before it looks at the value.
    EXPECT_FALSE(engine::json::ReadLenient(std::string_view(R"({"loadingImage":"loadingImage"})"), ui, &error));
    EXPECT_EQ(error.Text(), "loadingImage: object references need the content loader");
}

TEST(FieldDeclaration, WritesBaseFieldsFirstAndReferencesThroughTheHook) {
    Resolver resolver;
    resolver.objects["Image/Icon"] = 3;
    resolver.names[3] = "Image/Icon";
    LoadingUI ui;
    ASSERT_TRUE(engine::json::ReadLenient(std::string_view(R"({"loadingImage":"Image/Icon","speed":1})"), ui, nullptr,
                                          &resolver));
    // The order is that of the field list, not of the text read above, and members that were not
    // in that text are written with their defaults.
    EXPECT_EQ(
        engine::json::WriteLenient(ui, &resolver),
        R"({"enabled":true,"speed":1,"rect":{"anchorMin":[0,0],"anchorMax":[1,1]},"loadImages":[],"loadingImage":"Image/Icon"})");
}

TEST(FieldDeclaration, CallerPathPrefixComesFirst) {
    engine::json::ReadContext ctx(engine::json::ReadMode::Lenient);
    // For a caller that reads one part of a larger text through the codec directly: the prefix is
    // joined to the member name with a dot.
    ctx.SetPathPrefix("components[2]");
    LoadingUI ui;
    EXPECT_FALSE(engine::json::Codec<LoadingUI>::Read(nlohmann::json::parse(R"({"speed":"fast"})"), ui, ctx));
    EXPECT_EQ(ctx.FirstError().Text(), "components[2].speed: expected a number");
}

}  // namespace
