#pragma once
// A component beside a Button that hears each of its clicks without a binding in content, such as
// the click sound that every menu button plays.
namespace lv {

class ButtonClickListener {
public:
    virtual ~ButtonClickListener() = default;
    virtual void onButtonClick() = 0;
};

} // namespace lv
