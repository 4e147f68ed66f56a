#pragma once
// The reward flights' templates: "UI/ShowBrush" (the brush that flies to the brush counter) and
// the booster icons "bombProp", "rocketProp" and "changeProp". Safe to call again.
void RegisterShowTemplates();
