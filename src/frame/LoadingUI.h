/*
 * Flips through loadImages by elapsed time and puts the current picture on loadingImage. Update
 * feeds in the frame time, and Show activates the object before it rewinds to the first picture.
 */
#pragma once
#include <vector>

#include "engine/ui/Image.h"
#include "frame/UIInterface.h"

// The full-screen busy panel: a frame animation at 0.03 s per frame, restarted at every showing.
class LoadingUI : public UIInterface {
public:
    ENGINE_COMPONENT(LoadingUI)

    static constexpr float kFrameSeconds = 0.03f;

    std::vector<engine::PictureRef> loadImages;
    engine::Handle<engine::Image> loadingImage;

    static constexpr auto Fields() {
        using engine::json::Field;
        return engine::json::Fields(UIInterface::Fields(), Field("loadImages", &LoadingUI::loadImages),
                                    Field("loadingImage", &LoadingUI::loadingImage));
    }

    void UpdateAni(float deltaTime);
    void ResetAni();
    int frameIndex() const { return _index; }

    void Show() override;

protected:
    void Update() override { UpdateAni(engine::Time::deltaTime()); }

private:
    // Seconds into the current pass; with 4 pictures it goes back to 0 once it reaches about 0.12.
    float _timing = 0.0f;
    int _index = 0;
};
