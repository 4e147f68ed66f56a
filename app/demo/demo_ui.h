#pragma once
// The demo's overlay canvas: a title, a button that plays a click, and a scrolling list.
namespace demo {

void BuildDemoUi();

}  // namespace demo
