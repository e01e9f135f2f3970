#pragma once
#include <vector>

#include "engine/ui/Image.h"
#include "frame/CompletablePanel.h"

// The opening screen: a frame animation over the start of the application, played once at about 30
// frames a second with its last frame held. It stays up at least 4 seconds from Show; a Close that
// comes earlier waits out the rest, then the panel is destroyed and OnComplete runs.
class NFT_OpenScreen : public CompletablePanel {
public:
    ENGINE_COMPONENT(NFT_OpenScreen)

    static constexpr float kFrameSeconds = 0.0333f;
    static constexpr float kMinimumSeconds = 4.0f;

    std::vector<engine::PictureRef> loadImages;
    engine::Handle<engine::Image> loadingImage;

    static constexpr auto Fields() {
        using engine::json::Field;
        return engine::json::Fields(UIInterface::Fields(), Field("loadImages", &NFT_OpenScreen::loadImages),
                                    Field("loadingImage", &NFT_OpenScreen::loadingImage));
    }

    void Show() override;
    void Hide() override { gameObject().SetActive(false); }
    // Now, or once 4 seconds have passed since Show; a Close while one is waiting is ignored.
    void Close() override;

    void ResetAni();
    void UpdateAni(float deltaTime);
    int frameIndex() const { return _index; }
    bool closing() const { return _closing; }

protected:
    void Start() override { ResetAni(); }
    void Update() override { UpdateAni(engine::Time::deltaTime()); }
    // Drawn above every other panel, also those loaded after it.
    void LateUpdate() override { gameObject().SetAsLastSibling(); }

private:
    engine::Routine WaitClose(float time);
    void CloseNow();

    float _showTime = 0.0f;
    bool _closing = false;
    float _timing = 0.0f;
    int _index = 0;
};
