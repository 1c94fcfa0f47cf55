#include "screens/GameView.h"

GameView& GameView::instance() {
    static GameView view;
    return view;
}
