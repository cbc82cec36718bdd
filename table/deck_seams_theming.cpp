// Theming operations of Deck now live in deck_theming.cpp.
