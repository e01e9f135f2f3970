/*
 * Supplies the component types that the content tests build from data. Each type with data returns
 * a table from Fields() that pairs a name with a member pointer, and the loader can fill a
 * component through that table without knowing its type. A type has to be registered before
 * content can name it, so the tests call the registering function first. The member initialisers
 * are the values a component has when content says nothing about a field.
 */
#pragma once
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/content/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

// Component types of these tests only, registered by RegisterTestComponents().
namespace content_test {

using engine::json::Field;

struct RectTransform : engine::Component {
    ENGINE_COMPONENT(RectTransform)
    glm::vec2 anchorMin{0.5f, 0.5f};
    glm::vec2 anchorMax{0.5f, 0.5f};
    glm::vec2 size{100.0f, 100.0f};
    // A member added to the type stays out of reach of content until it has an entry here too.
    static constexpr auto Fields() {
        return engine::json::Fields(Field("anchorMin", &RectTransform::anchorMin),
                                    Field("anchorMax", &RectTransform::anchorMax), Field("size", &RectTransform::size));
    }
};

struct TestImage : engine::Component {
    ENGINE_COMPONENT(TestImage)
    engine::PictureRef sprite;
    engine::Color color = engine::Color::White();
    float fill = 1.0f;
    static constexpr auto Fields() {
        return engine::json::Fields(Field("sprite", &TestImage::sprite), Field("color", &TestImage::color),
                                    Field("fill", &TestImage::fill));
    }
};

// Records what it saw when it woke, to show that the whole tree was ready by then.
struct TestPanel : engine::Component {
    ENGINE_COMPONENT(TestPanel)
    std::string title = "untitled";
    float speed = 5.0f;
    glm::vec3 offset{0.0f};
    // References are handles, which turn false once their target is destroyed, so a panel can
    // outlive what it points to.
    engine::Handle<TestImage> icon;
    engine::Handle<engine::Object> target;
    std::vector<engine::Handle<engine::Object>> items;
    std::vector<engine::PictureRef> frames;
    engine::SoundRef clip;
    static constexpr auto Fields() {
        return engine::json::Fields(Field("title", &TestPanel::title), Field("speed", &TestPanel::speed),
                                    Field("offset", &TestPanel::offset), Field("icon", &TestPanel::icon),
                                    Field("target", &TestPanel::target), Field("items", &TestPanel::items),
                                    Field("frames", &TestPanel::frames), Field("clip", &TestPanel::clip));
    }

    // This and the next two members are missing from Fields() on purpose: they are results for the
    // tests to read, not data to load. The starting values, false, clear and 0, mean that no
    // callback has run yet.
    bool iconAtAwake = false;
    engine::Color iconColorAtAwake = engine::Color::Clear();
    int enables = 0;

protected:
    void Awake() override {
        // If the loader woke components before it had bound their references, icon would still be
        // empty here and the flag would stay false.
        iconAtAwake = static_cast<bool>(icon);
        // The colour is copied at this moment, which shows whether the icon's own fields were
        // filled by then; a look at icon->color after the load could not tell.
        if (icon) iconColorAtAwake = icon->color;
    }
    void OnEnable() override { ++enables; }
};

// No fields at all.
struct TestMarker : engine::Component {
    ENGINE_COMPONENT(TestMarker)
};

struct TestLabel : engine::Component {
    ENGINE_COMPONENT(TestLabel)
    std::string text;
    int size = 20;
    static constexpr auto Fields() {
        return engine::json::Fields(Field("text", &TestLabel::text), Field("size", &TestLabel::size));
    }
};

// One object reference, for the rules of where references are relative to.
struct TestLink : engine::Component {
    ENGINE_COMPONENT(TestLink)
    engine::Handle<engine::Object> target;
    // Optional() sets this reference apart from the ones in TestPanel, which are declared without
    // it.
    static constexpr auto Fields() { return engine::json::Fields(Field("target", &TestLink::target).Optional()); }
};

// A panel whose references content usually leaves to bind by name.
struct TestWired : engine::Component {
    ENGINE_COMPONENT(TestWired)
    engine::Handle<engine::Object> StartBtn;
    engine::Handle<TestImage> Icon;
    std::vector<engine::Handle<engine::Object>> Rows;
    engine::Handle<TestImage> Badge;
    static constexpr auto Fields() {
        // The names are spelled exactly like the members, capitals included. Badge alone is marked
        // optional, so one type covers both kinds of reference.
        return engine::json::Fields(Field("StartBtn", &TestWired::StartBtn), Field("Icon", &TestWired::Icon),
                                    Field("Rows", &TestWired::Rows), Field("Badge", &TestWired::Badge).Optional());
    }
};

// A new component type in this header needs a line here as well. A test can pass a registry of its
// own to keep the shared one unchanged.
inline void RegisterTestComponents(engine::ComponentRegistry& registry = engine::ComponentRegistry::Instance()) {
    registry.Register<RectTransform>();
    registry.Register<TestImage>();
    registry.Register<TestPanel>();
    registry.Register<TestMarker>();
    registry.Register<TestLabel>();
    registry.Register<TestLink>();
    registry.Register<TestWired>();
}

}  // namespace content_test
