// The "Table" scene (build index 2): the table object with Deck and its twenty sounds, the camera and
// the two bet glows.
#pragma once

void RegisterTableScene();   // registers the scene's builder with the scene manager
void BuildTableScene();      // builds the scene's objects (what the registered builder runs)
