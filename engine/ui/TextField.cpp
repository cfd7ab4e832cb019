#include "engine/ui/TextField.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/ui/text/Utf8.h"

namespace engine {
namespace {

constexpr char32_t kPasswordBullet = U'•';
constexpr uint8_t kPlaceholderOpacity = 120;
constexpr int kCaretBlinkFrames = kFramesPerSecond / 2;
constexpr float kCaretWidth = 3;

}  // namespace

TextField::TextField() : label_(create<TextLabel>()) {
    setAnchorPoint({0.5f, 0.5f});
    setTouchEnabled(true);
    addChild(label_);
    show();
}

TextField::~TextField() {
    if (isEditing()) InputDispatcher::get().setTextTarget(nullptr);
}

void TextField::takePlaceOf(TextField& other) {
    placeholder_ = other.placeholder_;
    alignment_ = other.alignment_;
    maxLength_ = other.maxLength_;
    password_ = other.password_;
    setStyle(other.label_->getStyle());
    setContentSize(other.getContentSize());

    setName(other.getName());
    setColor(other.getColor());
    setAnchorPoint(other.getAnchorPoint());
    setPosition(other.getPosition());
    setScale(other.getScale());
    if (Node* parent = other.getParent()) parent->addChild(this, other.getZOrder());
    other.removeFromParent();
}

void TextField::setString(std::string_view text) {
    if (text == text_) return;
    text_ = text;
    show();
}

void TextField::setPlaceholder(std::string_view text) {
    placeholder_ = text;
    show();
}

void TextField::setPassword(bool password) {
    password_ = password;
    show();
}

void TextField::setStyle(const TextStyle& style) {
    label_->setStyle(style);
}

void TextField::setAlignment(TextAlign alignment) {
    alignment_ = alignment;
    show();
}

void TextField::setContentSize(Size size) {
    Widget::setContentSize(size);
    label_->setMaxWidth(size.width);
    show();
}

bool TextField::isEditing() const {
    return InputDispatcher::get().getTextTarget() == this;
}

void TextField::beginEditing() {
    if (isEditing()) return;
    InputDispatcher& input = InputDispatcher::get();
    if (TextTarget* other = input.getTextTarget()) other->endEditing();
    input.setTextTarget(this);
    announce(TextFieldEvent::Opened);
}

void TextField::endEditing() {
    if (!isEditing()) return;
    InputDispatcher::get().setTextTarget(nullptr);
    announce(TextFieldEvent::Closed);
}

void TextField::insertText(std::string_view utf8) {
    std::u32string typed = utf8::decode(utf8);
    std::erase_if(typed, [](char32_t code) { return utf8::isControl(code) || code == utf8::kInvalid; });
    if (maxLength_ > 0) {
        const int room = maxLength_ - static_cast<int>(utf8::decode(text_).size());
        typed = typed.substr(0, std::max(room, 0));
    }
    if (typed.empty()) return;
    text_ += utf8::encode(typed);
    announce(TextFieldEvent::Inserted);
}

void TextField::deleteBackward() {
    if (text_.empty()) return;
    std::u32string characters = utf8::decode(text_);
    characters.pop_back();
    text_ = utf8::encode(characters);
    announce(TextFieldEvent::DeletedBackward);
}

void TextField::onExit() {
    Widget::onExit();
    endEditing();
}

void TextField::onTouch(TouchEvent event) {
    if (event == TouchEvent::Ended) beginEditing();
}

void TextField::announce(TextFieldEvent event) {
    caretFrame_ = Director::get().getFrameCount();
    show();
    if (const EventCallback callback = eventCallback_) callback(*this, event);
}

void TextField::show() {
    if (text_.empty()) {
        label_->setString(isEditing() ? "" : placeholder_);
    } else if (password_) {
        label_->setString(utf8::encode(std::u32string(utf8::decode(text_).size(), kPasswordBullet)));
    } else {
        label_->setString(text_);
    }
    label_->setOpacity(text_.empty() ? kPlaceholderOpacity : 255);

    const float share = shareOfSlack(alignment_);
    label_->setAnchorPoint({share, 0.5f});
    label_->setPosition({getContentSize().width * share, getContentSize().height / 2});
}

void TextField::draw(Renderer& renderer, const DrawState& state) {
    const uint64_t blinks = (Director::get().getFrameCount() - caretFrame_) / kCaretBlinkFrames;
    if (!isEditing() || blinks % 2 == 1) return;
    const TextStyle& style = label_->getStyle();
    const Vec2 middle{label_->getBoundingBox().right() + style.outlineWidth + kCaretWidth, label_->getPosition().y};
    renderer.drawColor(Rect::around(middle, {kCaretWidth, style.size}),
                       {state.transform, state.tint * ColorF::from(style.fill)});
}

}  // namespace engine
