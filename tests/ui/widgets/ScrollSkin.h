#pragma once

#include <string>

// A skin atlas for scroll views whose parts all have distinct sizes, cut from one small skin
// image: vertical arrows 14 x 16, horizontal arrows 17 x 13, vertical track 12 wide, vertical
// thumb 10 wide, horizontal track 11 high, horizontal thumb 9 high, thumb offset (1, 2).
inline std::string ScrollSkin() {
    const char* const states[4] = {"正常", "发亮", "按下", "无效"};
    const char* const pieces[3] = {"上", "中", "下"};
    std::string text;
    auto record = [&](const std::string& name, const char* rect) {
        text += name + "\nbtns.png\n" + rect + "\n";
    };
    for (const char* state : states)
        for (const char* end : {"上", "下"}) {
            record(std::string("竖滚动条箭头") + state + end, "0,0,14,16");
            record(std::string("横滚动条箭头") + state + end, "0,0,17,13");
        }
    for (const char* state : states)
        for (const char* piece : pieces) {
            record(std::string("竖滚动条") + state + piece, "0,0,12,10");
            record(std::string("竖滚动条按钮") + state + piece, "0,0,10,6");
            record(std::string("横滚动条") + state + piece, "0,0,10,11");
            record(std::string("横滚动条按钮") + state + piece, "0,0,6,9");
        }
    record("滚动条按钮偏移", "1,2,0,0");
    return text;
}
