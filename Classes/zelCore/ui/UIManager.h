// The UI data, which is filled in code, and the forms that have been built from it. Engine thread only.
//
//     ui.addForm("shop", {{"close", {{UIBlock::Width, 80}, {UIBlock::Height, 80}},
//                          ui.addControlData({-1, -1, "close.png"}), UIManager::make<UIButton>}});
//     ui.popUpFormByName("shop");
#pragma once

#include <set>
#include <variant>

#include "engine/base/Lasting.h"
#include "engine/base/StringMap.h"
#include "zelCore/ui/UIBase.h"

namespace cc {

class UIManager {
public:
    using Value = std::variant<int, float, std::string>;
    using Maker = UIBase* (*)(std::string_view form, std::string_view element, const UISourceControlData&);

    template <class Control>
    static UIBase* make(std::string_view form, std::string_view element, const UISourceControlData& source) {
        return engine::create<Control>(form, element, source);
    }

    struct Element {
        std::string name;
        std::map<UIBlock, int16_t> blocks;
        UISourceControlData source = {};
        Maker maker = nullptr;  // Null for an element that is only data: a style, or a rectangle.
    };

    // Never destroyed, since every element reports to it when it goes.
    static UIManager& getInstance() { return engine::lasting<UIManager>(); }

    // --- The data.

    // The element of the form's own name is its root. Without one, the root is a plain element that fills the design
    // screen. The first form of a name wins.
    void addForm(std::string_view name, std::vector<Element> elements);
    UISourceControlData addControlData(const std::vector<Value>& values);

    // (-1, -1) for an unknown element.
    std::pair<int, int> getUIDataIndexByName(std::string_view form, std::string_view element) const;
    // A block that is not given reads 0, but the align flags -1 and the scales 100.
    int16_t getBlockDataByType(std::string_view form, std::string_view element, UIBlock type) const;
    engine::Rect getBlockRect(std::string_view form, std::string_view element) const;
    UISourceControlData getUISourceControlData(std::string_view form, std::string_view element) const;
    // Zero or empty for an unknown index, or a value of another kind. An integer also reads as a real.
    int getControlIntDataByFindIndex(int index) const;
    float getControlFloatDataByFindIndex(int index) const;
    std::string getControlStringDataByFindIndex(int index) const;
    std::string getAniFileNameByUIAniID(int id) const { return itemOr(aniFileNames, id); }

    engine::Vec2 formScale{1, 1};  // From design coordinates to the screen's.
    std::vector<std::string> aniFileNames;

    // --- Forms. One that is shown "exists" under its name until it is closed or forgotten.

    // A new form that the manager does not keep. Null for an unknown name.
    UIBase* createFormByName(std::string_view name) const;
    UIBase* getFormByName(std::string_view name) const { return valueOr(existingForms_, name); }
    void removeExistFormFromMapByName(std::string_view name) { existingForms_.erase(std::string(name)); }

    // Shows the form in the running scene, in place of the main form before it.
    void runWithFormByName(std::string_view name);
    // In front of the main form and the pop-ups before it. One that is open stays as it is.
    void popUpFormByName(std::string_view name);
    void removePopUpFormByName(std::string_view name) { close(findPopUpForm(name)); }
    void removePopUpForm() { close(getTopPopUpForm()); }
    // From the bottom up.
    std::vector<UIBase*> getPopUpForms() const;
    UIBase* getTopPopUpForm() const;
    UIBase* findPopUpForm(std::string_view name) const;

    // --- Elements whose enter or out actions are passed over.

    using Name = const std::string&;
    void registerSkipEnterActionElement(Name form, Name element) { skipEnter_.emplace(form, element); }
    void unRegisterSkipEnterActionElement(Name form, Name element) { skipEnter_.erase({form, element}); }
    bool isSkipEnterActionElement(Name form, Name element) const { return skipEnter_.contains({form, element}); }
    void registerSkipOutActionElement(Name form, Name element) { skipOut_.emplace(form, element); }
    void unRegisterSkipOutActionElement(Name form, Name element) { skipOut_.erase({form, element}); }
    bool isSkipOutActionElement(Name form, Name element) const { return skipOut_.contains({form, element}); }

    // --- Refreshing. An element's functions are forgotten when it leaves the scene.

    // Without a name it runs at every refresh, and with one only at those of that name.
    void addUIRefreshFunction(const UIBase* element, std::function<void()> function, std::string_view name = "");
    void refreshUI(std::string_view name = "");
    void removeUIRefreshFunction(const UIBase* element);
    void removeUIRefreshByNameFunction(const UIBase* element);

private:
    struct Form {
        std::string name;
        std::vector<Element> elements;  // The root first.
    };
    struct Refresh {
        const UIBase* element;  // Only a key.
        std::string name;
        std::function<void()> function;
    };

    const Element* findElement(std::string_view form, std::string_view element) const;
    UIBase* show(std::string_view name, int zOrder);
    void close(UIBase* form);

    std::vector<Form> forms_;
    std::vector<Value> values_;
    engine::StringMap<engine::RefPtr<UIBase>> existingForms_;
    engine::RefPtr<UIBase> mainForm_;
    std::vector<engine::RefPtr<UIBase>> popUps_;
    std::set<std::pair<std::string, std::string>> skipEnter_;
    std::set<std::pair<std::string, std::string>> skipOut_;
    std::vector<std::shared_ptr<Refresh>> refreshes_;
};

}  // namespace cc
