// Saves the screen as a picture, and shares it through the channel.
#pragma once

#include <string>
#include <string_view>

#include "base/list.h"
#include "base/shared.h"
#include "engine/core/manager.h"
#include "engine/core/routine.h"

namespace kage {

struct Sprite;

class CaptureScreenshotMgr : public Component {
public:
    // The file is a JPEG, whatever its name says.
    void CaptureScreenshot(std::string name);
    Routine CutImage(std::string name);
    std::string GetCurTime() const;
    Shared<Sprite> GetSceneSprite() const;
    // Has the device's gallery index these files.
    void ScanFile(const List<std::string>& paths);

    // `mypaht` is a name within the data folder, without an extension.
    void MyShareCaptureScreen(std::string_view mypaht);
    void FBShareLinkSuccessedCallBack(std::string_view postId);
    void FBShareLinkFailedCallBack(bool isCancel, std::string_view errorInfo);

    std::string path;
    // Seconds waited for the picture at Sharepath.
    float timeIndex = 0;
    bool IsSharePhoto = false;
    std::string Sharepath;

private:
    void OnFrame() override;
};

}  // namespace kage
