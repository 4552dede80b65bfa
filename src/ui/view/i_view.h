// The base of every panel. A compiled panel overrides the steps it needs and calls the base's; a scripted one is a
// plain IView, which passes each step on to a function of the chunk "<name>Ctrl". GUIManager drives both.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/any.h"
#include "base/list.h"
#include "engine/core/component.h"
#include "engine/core/scene_object.h"
#include "engine/core/scene_transform.h"
#include "net/model/listeners.h"
#include "script/lua_handles.h"

namespace kage {

class Button;
class Canvas;
class CustomGrid;
class Image;
class InlineText;
class InputField;
class RectTransform;
class ScrollView;
class Slider;
class SmartCustomGrid;
class TextLabel;
struct PanelData;

enum class GUILayerDepth { GLD_FIXED, GLD_POPUP, GLD_TOP };
enum class GUIPopEnum { Enum_None, Enum_Scale, Enum_L2R, Enum_R2L, Enum_T2B, Enum_B2T };

// An error in the script is logged with the panel's name and goes no further. A panel that registers for the server's
// views, records or tables unregisters itself.
class IView : public Component, public IDataView, public IRecord, public ITable {
public:
    // What the opener of a panel leaves for it. It stays until somebody clears it.
    static void SetUIData(std::string_view uiName, const Any& data);
    static void SetUIData(uint16_t uiID, const Any& data);
    static Any GetUIData(std::string_view uiName);
    static Any GetUIData(uint16_t uiID);
    static void ClearUIData(std::string_view uiName);
    static void ClearUIData(uint16_t uiID);

    void SetPanelConfig(Shared<PanelData> row);
    GUIPopEnum GetViewPopEnum() const { return ViewPopEnum; }
    float GetViewPopDuration() const { return ViewPopDuation; }
    void SetViewPopEnum(GUIPopEnum kind, float duration) { ViewPopDuation = duration, ViewPopEnum = kind; }

    PROPERTY bool InShow() const { return mInShow; }
    void SetInShow(bool inShow) { mInShow = inShow; }
    PROPERTY int SortOrder() const { return mSortOrder; }
    void SetSortOrder(int order);

    // Nothing for an empty path, and for one that leads nowhere.
    Ref<SceneObject> GetChildGameObject(std::string_view path) const;
    template <class T>
    Ref<T> GetChild(std::string_view path) const {
        const Ref<SceneObject> child = GetChildGameObject(path);
        return child ? child->GetComponent<T>() : nullptr;
    }
    Ref<SceneTransform> GetChildTransform(std::string_view path) const;
    Ref<RectTransform> GetChildRectTransform(std::string_view path) const;
    Ref<Image> GetChildImage(std::string_view path) const;
    Ref<TextLabel> GetChildText(std::string_view path) const;
    Ref<Button> GetChildButton(std::string_view path) const;
    Ref<InputField> GetChildInputField(std::string_view path) const;
    Ref<Slider> GetChildSlider(std::string_view path) const;
    Ref<SmartCustomGrid> GetChildSmartCustomGrid(std::string_view path) const;
    Ref<CustomGrid> GetChildCustomGrid(std::string_view path) const;
    Ref<InlineText> GetChildInlineText(std::string_view path) const;
    Ref<ScrollView> GetChildScrollRect(std::string_view path) const;

    // The first four open the panel, in this order.
    virtual void OnPreView();
    virtual void OnStart(const List<Any>& args);
    virtual void RegisterEvent() {}
    virtual void OnShow();
    virtual void OnUpdate();
    virtual void OnSortOrder();
    virtual void OnPosShow();
    virtual void OnPosHide();
    // Also right before OnDestroy, shown or not.
    virtual void OnHide();
    // Each time the local player's unit is created.
    virtual void OnResume();
    virtual void UnRegisterEvent() {}
    virtual void OnDestroy();

    void on_create_view(const std::string& view_id, int capacity) override;
    void on_delete_view(const std::string& view_id) override;
    void on_view_property(const std::string& view_id, int count) override;
    void on_view_add(const std::string& view_id, const std::string& obj_index) override;
    void on_view_remove(const std::string& view_id, const std::string& obj_index) override;
    void on_view_object_property(const std::string& view_id, const std::string& obj_index, int count) override;
    void on_view_object_property_change(const std::string& view_id, const std::string& obj_index,
                                        const std::string& name) override;

    void on_record_table(int nRecordCount) override;
    void on_record_add_row(const std::string& strRecordName, int nRow, int nRows) override;
    void on_record_remove_row(const std::string& strRecordName, int nRow) override;
    void on_record_remove_row_before(const std::string& strRecordName, int nRow) override;
    void on_record_grid(const std::string& strRecordName, int nCount) override;
    void on_record_single_grid(const std::string& strRecordName, int nRow, int nCol) override;
    void on_record_clear(const std::string& strRecordName) override;

    void on_table_add(const std::string& tableName, const VarList& args, int iRows, int Cols, int startIndex) override;
    void on_table_change_single(const std::string& tableName, const VarList& args, int iRow, int Col, int Rows,
                                int Cols, int startIndex) override;
    void on_table_change(const std::string& tableName, const VarList& args, int iRow, int Rows, int Cols,
                         int startIndex) override;
    void on_table_delete(const std::string& tableName, const VarList& args, int iRow, int Rows, int Cols,
                         int startIndex) override;
    void on_table_clear(const std::string& tableName, const VarList& args, int startIndex) override;

    std::string ViewName;
    // Empty from the moment the panel is destroyed, though the object lasts to the end of the frame.
    Ref<SceneObject> ViewObject;
    Ref<SceneTransform> ViewTransform;
    Ref<RectTransform> ViewRectTransform;
    Ref<Canvas> SelfCanvas;
    // For the panel's own use.
    Any ViewData;

    GUIPopEnum ViewPopEnum = GUIPopEnum::Enum_None;
    float ViewPopDuation = 1;
    GUILayerDepth ViewDepth = GUILayerDepth::GLD_POPUP;
    int ViewIndex = -1;
    int ViewOrder = -1;
    bool Unique = false;
    int ShowClear = 0;
    int HideRestore = 0;
    int Fixed = 0;
    bool ClosePanelWhenCG = false;
    bool EscClose = false;

protected:
    LuaTable mScript;
    Shared<PanelData> mUIConf;

private:
    enum Hook {
        kStart,
        kStartInt,
        kUpdate,
        kDestroy,
        kShow,
        kHide,
        kResume,
        kSortOrder,
        kViewCreate,
        kViewDelete,
        kViewAdd,
        kViewRemove,
        kViewProperty,
        kViewObjectProperty,
        kViewObjectPropertyChange,
        kRecordTable,
        kRecordAddRow,
        kRecordRemoveRow,
        kRecordBeforeRemoveRow,
        kRecordGrid,
        kRecordSingleGrid,
        kRecordClear,
        kTableAddRow,
        kTableSingleChange,
        kTableChange,
        kTableDeleteRow,
        kTableClear,
        kPosShow,
        kPosHide,
        kHookCount,
    };

    template <class... Args>
    void Run(Hook hook, const Args&... args);
    void HideLoadingBackdrop() const;

    std::array<LuaFunction, kHookCount> mHooks;
    int mSortOrder = 0;
    bool mInShow = false;
    bool mUseLua = false;
    // Until "onshow" has run. Scripts rely on getting no "update" before it, or without it.
    bool mOnceShow = true;
};

}  // namespace kage
