// The table's object templates, registered with the resources by path: the 13 card designs (from each
// folder's manifest, in manifest order), the chip sets ("<folder>/chip<v>"), the level rings
// ("LevelBar", "LevelBarBlack") and the effects ("Effects/refresh", "Effects/spark", "Effects/dust",
// "Effects/trail").
#pragma once

void RegisterTableTemplates();   // once; again only after the registrations were cleared
