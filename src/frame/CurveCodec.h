/*
 * Reads animation curves from JSON and writes them back. Read builds the whole curve on the side
 * and assigns it at the end, so a failed read leaves the caller's curve as it was. Write emits the
 * full form, with four numbers per key and both wrap modes.
 */
#pragma once
#include "engine/core/AnimationCurve.h"
#include "engine/json/Codec.h"

// Curves in content: {"keys": [[time, value, inTangent, outTangent], ...], "postWrapMode": 0..2,
// "preWrapMode": 0..2}; a key may also be [time, value] (flat tangents).
template <>
struct engine::json::Codec<engine::AnimationCurve> {
    [[nodiscard]] static bool Read(const nlohmann::json& in, engine::AnimationCurve& out, ReadContext& ctx) {
        if (!in.is_object()) return ctx.Fail("expected a curve object");
        std::vector<engine::AnimationCurve::Key> keys;
        if (auto it = in.find("keys"); it != in.end()) {
            ReadContext::MemberScope member(ctx, "keys");
            if (!it->is_array()) return ctx.Fail("expected a list of keys");
            for (size_t i = 0; i < it->size(); ++i) {
                ReadContext::IndexScope index(ctx, i);
                const nlohmann::json& k = (*it)[i];
                if (!k.is_array() || k.size() < 2 || k.size() > 4) return ctx.Fail("a key is [time, value, in, out]");
                // Tangents that are left out stay zero: [0.5, 1] gives time 0.5 and value 1 with
                // flat tangents, while [0.5, 1, 2] sets the in tangent only.
                float parts[4] = {0, 0, 0, 0};
                for (size_t j = 0; j < k.size(); ++j) {
                    if (!k[j].is_number()) return ctx.Fail("expected a number");
                    parts[j] = k[j].get<float>();
                }
                keys.push_back({parts[0], parts[1], parts[2], parts[3]});
            }
        }
        // Starts from the wrap modes already in out, so a mode absent from the JSON keeps its
        // value. An absent key list is different: it gives a curve without keys.
        engine::AnimationCurve curve(std::move(keys), out.postWrapMode, out.preWrapMode);
        for (const char* name : {"postWrapMode", "preWrapMode"}) {
            auto it = in.find(name);
            if (it == in.end()) continue;
            ReadContext::MemberScope member(ctx, name);
            int mode = 0;
            if (!Codec<int>::Read(*it, mode, ctx)) return false;
            // Must come before the cast below, which would accept a number outside the range.
            if (mode < 0 || mode > 2) return ctx.Fail("wrap mode is 0 (hold), 1 (repeat) or 2 (back and forth)");
            (std::string_view(name) == "postWrapMode" ? curve.postWrapMode : curve.preWrapMode) =
                static_cast<engine::AnimationCurve::WrapMode>(mode);
        }
        out = std::move(curve);
        return true;
    }
    static void Write(const engine::AnimationCurve& curve, Writer& out) {
        out.BeginObject();
        out.Key("keys");
        out.BeginArray();
        for (const auto& k : curve.keys()) {
            out.BeginArray();
            out.Number(k.time);
            out.Number(k.value);
            out.Number(k.inTangent);
            out.Number(k.outTangent);
            out.EndArray();
        }
        out.EndArray();
        out.Key("postWrapMode");
        // Written as the number Read casts back, so renumbering the enum would change the meaning
        // of stored curves.
        out.Integer(static_cast<int>(curve.postWrapMode));
        out.Key("preWrapMode");
        out.Integer(static_cast<int>(curve.preWrapMode));
        out.EndObject();
    }
};
