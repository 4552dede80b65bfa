// The scene camera's post-processing chain: bloom and a colour lookup that follows day, night and rain, drawn in one
// full-screen pass through "Hidden/QueltoImageEffect/Uber Shader". Without either, the picture is copied.
#pragma once

#include <string>

#include "base/bytes.h"
#include "base/list.h"
#include "base/map.h"
#include "base/math.h"
#include "base/shared.h"
#include "engine/render/camera.h"

namespace kage {

class CommandBuffer;
class Material;
class Texture;

// Settings of one effect of the chain. Switching one on validates it.
class ImageEffectModel {
public:
    virtual ~ImageEffectModel() = default;
    PROPERTY bool enabled() const { return m_Enabled; }
    void Setenabled(bool value) {
        m_Enabled = value;
        if (value) OnValidate();
    }
    virtual void Reset() {}
    virtual void OnValidate() {}

    SAVED bool m_Enabled = false;
};

struct BloomSettings {
    SAVED float intensity = 0;
    // In gamma space.
    SAVED float threshold = 1.1f;
    SAVED float softKnee = 0.5f;
    SAVED float radius = 1;

    // The threshold in linear space.
    PROPERTY float thresholdLinear() const;
    void SetthresholdLinear(float value);
    PROPERTY static BloomSettings defaultSettings() { return {}; }
};

class BloomModel : public ImageEffectModel {
public:
    struct Settings {
        SAVED BloomSettings bloom;
        PROPERTY static Settings defaultSettings() { return {}; }
    };

    PROPERTY const Settings& settings() const { return m_Settings; }
    void Setsettings(const Settings& value) { m_Settings = value; }
    void Reset() override { m_Settings = Settings::defaultSettings(); }

    SAVED Settings m_Settings;
};

class UserLutModel : public ImageEffectModel {
public:
    // Strips of 32 slices of 32 x 32: 1024 x 32 texels, or the lookup stays off.
    struct Settings {
        SAVED Shared<Texture> lutDay;
        SAVED Shared<Texture> lutNight;
        SAVED Shared<Texture> lutDayRain;
    };

    PROPERTY const Settings& settings() const { return m_Settings; }
    void Setsettings(const Settings& value) { m_Settings = value; }
    void Reset() override { m_Settings = {}; }

    SAVED Settings m_Settings;
};

struct ImageEffectProfile {
    SAVED UserLutModel userLut;
    SAVED BloomModel bloomPro;
};

// Materials by shader name, made once each and kept until the chain is switched off.
class MaterialFactory {
public:
    virtual ~MaterialFactory() = default;
    // Throws when the shader is missing or does not compile; that is told of once, by name.
    Shared<Material> Get(std::string shaderName);
    virtual void Dispose();

    Map<std::string, Shared<Material>> m_Materials;
};

// Temporary textures handed out within one frame, all given back by ReleaseAll.
class RenderTextureFactory {
public:
    virtual ~RenderTextureFactory() = default;
    Shared<RenderTexture> Get(int width, int height, int depthBuffer = 0,
                              RenderTextureFormat format = RenderTextureFormat::Default, int readWrite = 0,
                              TextureFilter filterMode = TextureFilter::Bilinear,
                              TextureWrap wrapMode = TextureWrap::Clamp, std::string name = "FactoryTempTexture");
    Shared<RenderTexture> Get(const Shared<RenderTexture>& like);
    // Throws for a texture that this factory did not hand out.
    void Release(const Shared<RenderTexture>& rt);
    void ReleaseAll();
    virtual void Dispose() { ReleaseAll(); }

    List<Shared<RenderTexture>> m_TemporaryRTs;
};

struct GraphicsUtils {
    // There is no shared mesh to let go of: blits draw the engine's own quad.
    static void Dispose() {}
};

// What the components of one frame share.
class ImageEffectContext {
public:
    Shared<ImageEffectProfile> profile;
    Ref<Camera> camera;
    Shared<MaterialFactory> materialFactory;
    Shared<RenderTextureFactory> renderTextureFactory;

    PROPERTY bool interrupted() const { return mInterrupted; }
    void Interrupt() { mInterrupted = true; }
    void Reset();

    PROPERTY int width() const { return camera ? camera->PixelWidth() : 0; }
    PROPERTY int height() const { return camera ? camera->PixelHeight() : 0; }
    // The engine draws no HDR pictures and no deferred buffers.
    PROPERTY bool isHdr() const { return false; }
    PROPERTY bool isGBufferAvailable() const { return false; }
    PROPERTY Rect viewport() const { return camera ? camera->viewport : Rect{}; }

private:
    bool mInterrupted = false;
};

class ImageEffectComponentBase {
public:
    virtual ~ImageEffectComponentBase() = default;
    PROPERTY virtual bool active() const = 0;
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual ImageEffectModel* GetModel() const = 0;

    Shared<ImageEffectContext> context;
};

template <class Model>
class NO_SCRIPT ImageEffectComponent : public ImageEffectComponentBase {
public:
    void Init(Shared<ImageEffectContext> newContext, Model* newModel) {
        context = std::move(newContext);
        model = newModel;
    }
    ImageEffectModel* GetModel() const override { return model; }

    // The profile's own, which outlives the frame that the context serves.
    Model* model = nullptr;
};

// A component that draws through the uber material.
template <class Model>
class NO_SCRIPT ImageEffectComponentRenderTexture : public ImageEffectComponent<Model> {
public:
    virtual void Prepare(Material& /*uberMaterial*/, bool /*useDayNight*/) {}
};

// A component that would hand the camera a command buffer; none exists, and the chain only lets go of their
// registrations when it is switched off.
template <class Model>
class NO_SCRIPT ImageEffectComponentCommandBuffer : public ImageEffectComponent<Model> {
public:
    virtual int GetCameraEvent() const = 0;
    virtual std::string GetName() const = 0;
    virtual void PopulateCommandBuffer(CommandBuffer& buffer) = 0;
};

class NO_SCRIPT BloomComponent : public ImageEffectComponentRenderTexture<BloomModel> {
public:
    static constexpr int k_MaxPyramidBlurLevel = 16;

    // On with its model, an intensity above 0 and an uninterrupted frame.
    bool active() const override;
    // Draws the bloom pyramid of `source` and hands its top to the uber material; false when snow hides it or the
    // picture is too small for a quarter of it.
    bool Prepare(const Shared<RenderTexture>& source, Material& uber);

    Shared<RenderTexture> m_BlurBuffer1[k_MaxPyramidBlurLevel];
    Shared<RenderTexture> m_BlurBuffer2[k_MaxPyramidBlurLevel];
};

// The colour-grading pass. It outlives the behaviour's disable and enable cycles.
class UserLutComponent : public ImageEffectComponentRenderTexture<UserLutModel> {
public:
    static constexpr std::string_view keyword = "USER_LUT";
    static constexpr std::string_view keywordBlend = "USER_LUT_BLEND";
    static constexpr std::string_view keywordNight = "USER_LUT_NIGHT";
    static constexpr std::string_view keywordDayRain = "USER_LUT_DAY_RAIN";
    static constexpr std::string_view keywordDayRainBlend = "USER_LUT_DAY_RAIN_BLEND_TO_NIGHT";
    static constexpr std::string_view keywordDayBlendToDayRain = "USER_LUT_DAY_BLEND_TO_DAY_RAIN";
    static constexpr int kLutWidth = 1024, kLutHeight = 32;

    // On with its model and a day lookup of exactly 1024 x 32 texels in an uninterrupted frame.
    bool active() const override;
    void Prepare(Material& uber, bool useDayNight) override;

    // The crossfade from the plain day lookup to the rainy day one, 0 to 1; 2/3 s each way on scaled time.
    float dayBlendToDayRain = 0;

    // A lookup spread over one slice for each of the 256 levels of blue, 16 x 16 slices of 32 x 32, so that the
    // picture is graded in one bilinear tap: the blend between neighbouring slices is made here, once.
    static constexpr int kFineLevels = 256, kFineSide = 512;

private:
    struct FineLut {
        Shared<Texture> source;
        Bytes pixels;
        Shared<Texture> fine;
    };
    // Made again whenever the lookup it spreads is another texture or its texels have changed.
    const Shared<Texture>& Fine(FineLut& cache, const Shared<Texture>& lut);

    FineLut mFineDay, mFineNight, mFineDayRain;
};

// The profiles of a post-processing stack that the engine does not have, kept for the scripts.
class PostStackProfileContainer : public Component {
public:
    List<Any> profileList;
    // Nothing outside the list.
    Any GetProfile(int index) const { return index >= 0 && index < profileList.Count() ? profileList[index] : Any(); }
};

// Inspector attributes of settings fields; they carry their arguments and nothing else.
struct GetSetAttribute {
    std::string name;
    bool dirty = false;
};
struct MinAttribute {
    float min = 0;
};
struct TrackballAttribute {
    std::string method;
};
struct TrackballGroupAttribute {};

class ImageEffectBehaviour : public ImageEffect {
public:
    static constexpr std::string_view kUberShader = "Hidden/QueltoImageEffect/Uber Shader";
    static constexpr std::string_view kBloomShader = "Hidden/QueltoImageEffect/Bloom";

    // The model previews switch the day-night following off.
    void SetUseDayNight(bool use) { mUseDayLight = use; }
    // Made on first use, which may come before the behaviour is first enabled.
    PROPERTY Shared<UserLutComponent> UserLut() {
        if (!m_UserLut) m_UserLut = MakeShared<UserLutComponent>();
        return m_UserLut;
    }
    NO_SCRIPT Shared<ImageEffectComponentBase> AddComponent(Shared<ImageEffectComponentBase> component);
    NO_SCRIPT bool TryPrepareUberImageEffect(ImageEffectComponentRenderTexture<UserLutModel>& component,
                                             Material& uberMaterial);

    void OnRenderImage(Shared<RenderTexture> source, Shared<RenderTexture> destination) override;

    bool mUseDayLight = true;
    SAVED Shared<ImageEffectProfile> profile;

private:
    struct CameraEventBuffer {
        int cameraEvent = 0;
        Shared<CommandBuffer> buffer;
    };

    void OnEnabled() override;
    void OnDisabled() override;
    void OnPreCull();
    void DisableEnabledComponents();

    Map<std::string, CameraEventBuffer> m_CommandBuffers;
    List<Shared<ImageEffectComponentBase>> m_Components;
    Map<ImageEffectComponentBase*, bool> m_ComponentStates;
    Shared<MaterialFactory> m_MaterialFactory;
    Shared<RenderTextureFactory> m_RenderTextureFactory;
    Shared<ImageEffectContext> m_Context;
    Ref<Camera> m_Camera;
    Shared<ImageEffectProfile> m_PreviousProfile;
    Shared<UserLutComponent> m_UserLut;
    Shared<BloomComponent> m_Bloom;
    List<ImageEffectComponentBase*> m_ComponentsToEnable;
    List<ImageEffectComponentBase*> m_ComponentsToDisable;
};

}  // namespace kage
