/*
 * Builds the game window's widgets as children of the window, so that Qt deletes them with it, and
 * hands `game_` the shared word list and the window itself. Form2 starts null, and the title
 * window's button does nothing while it is.
 */
#include "windows/game_window.h"

#include "windows/word_list_instance.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace vorla {

TForm2* Form2 = nullptr;

TForm2::TForm2()
    : Label1(new QLabel(this))
    , Label2(new QLabel(this))
    , Label3(new QLabel(this))
    , Button1(new QPushButton(this))
    , Image1(new QLabel(this))
    , Label4(new QLabel(this))
    , game_(WordList, *this) {}

TForm2::~TForm2() = default;

void TForm2::FormCreate() {}
void TForm2::FormShow() {}
void TForm2::FormKeyPress(char&) {}
void TForm2::Button1Click() {}
void TForm2::FormPaint(QPainter&) {}

void TForm2::ShowPattern(const std::string&) {}
void TForm2::ShowTried(const std::string&) {}
void TForm2::ShowQuestion(const std::string&) {}
void TForm2::ShowScore(const std::string&) {}
void TForm2::ShowNotice(const std::string&) {}
void TForm2::RepaintGame() {}
void TForm2::DrawFigure() {}
void TForm2::CloseGame() {}

} // namespace vorla
