/*
 * Reads the app's settings record from its JSON resource, parsing the text again on each call.
 */
#include "frame/Project.h"

#include "engine/content/Resources.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/json/Record.h"

Project Project::Instance() {
    Project project;
    engine::Resources* resources = engine::Current<engine::Resources>();
    std::optional<std::string> text = resources ? resources->LoadText("Project") : std::nullopt;
    if (!text) {
        engine::Log::Error("Project: the resource \"Project\" is missing");
        return project;
    }
    engine::json::Error error;
    // A failed read is only logged; the caller gets a Project either way and cannot tell from the
    // result.
    if (!engine::json::ReadLenient(*text, project, &error)) {
        engine::Log::Error("Project: " + error.Text());
    }
    return project;
}
