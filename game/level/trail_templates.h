#pragma once
// The goal tokens ("Trail_Bule" ...) and their arrival effects ("Ab_Blue" ...), registered by
// pool key. Safe to call again: a key already registered keeps its template.
void RegisterTrailTemplates();
