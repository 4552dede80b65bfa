/*
 * Cuts a sprite out of a named atlas for the element's image and hands the atlas to a
 * GUISpriteName beside it. Textures and descriptions sit in two static maps that all components
 * share, so OnCreated loads an atlas only when its texture is not there yet.
 */
#include "ui/widgets/dynamic_texture_loader_manager.h"

#include "common/log_manager.h"
#include "engine/canvas/image.h"
#include "engine/canvas/sprite.h"
#include "resources/atlas_manager.h"
#include "resources/res_manager.h"
#include "resources/resources_define.h"
#include "ui/widgets/gui_sprite_name.h"

namespace kage {

void DynamicTextureLoaderManager::OnCreated() {
    if (!m_UIAtlasMap.Contains(m_UIAtlasName)) LoadAtlas();
    const Shared<UIAtlas> atlas = m_UIAtlasConfig.Get(m_UIAtlasName);

    if (const Ref<Image> image = GetComponent<Image>()) {
        if (!atlas) LogManager::LogError("key not exist:", m_UIAtlasName, " this:", Object()->Name());
        if (const Shared<Sprite> sprite = CreateSprite(m_SpriteName)) image->SetSprite(sprite);
    }
    if (const Ref<GUISpriteName> widget = GetComponent<GUISpriteName>(); widget && atlas) {
        widget->mAtlas = atlas;
        // The name is set anew after mAtlas, so that it is applied with the new atlas in place.
        if (!widget->SpriteName().empty()) widget->SetSpriteName(widget->SpriteName());
    }
}

void DynamicTextureLoaderManager::LoadAtlas() const {
    // Captures the name, not this: the result goes into a static map, whatever becomes of the
    // component.
    const auto keepTexture = [name = m_UIAtlasName](const Any& asset, const Any&) {
        if (const auto sprite = asset.As<Shared<Sprite>>()) m_UIAtlasMap.Set(name, sprite->texture);
    };
    const auto keepDescription = [name = m_UIAtlasName](const Any& asset, const Any&) {
        if (const auto atlas = asset.As<Shared<UIAtlas>>()) m_UIAtlasConfig.Set(name, atlas);
    };
    const std::string path = ResourcesDefine::InLanguageFolder(ResourcesDefine::mDynamicAtlasPath, m_UIAtlasName);
    // Both loads are synchronous, with the last argument false, since OnCreated reads the maps as
    // soon as this returns.
    IResManager::Instance()->LoadAsset(path, keepTexture, {}, IResExtend::Png, true, false);
    IResManager::Instance()->LoadAsset(path + "Conf", keepDescription, {}, IResExtend::Asset, true, false);
}

Shared<Sprite> DynamicTextureLoaderManager::CreateSprite(std::string_view spriteName) const {
    const Shared<UIAtlas> atlas = m_UIAtlasConfig.Get(m_UIAtlasName);
    return atlas ? AtlasManager::Instance()->CutSprite(m_UIAtlasMap.Get(m_UIAtlasName), atlas, spriteName) : nullptr;
}

// Both maps go together, as CreateSprite pairs their entries by name.
void DynamicTextureLoaderManager::Clear() {
    m_UIAtlasMap.Clear();
    m_UIAtlasConfig.Clear();
}

}  // namespace kage
