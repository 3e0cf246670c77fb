#pragma once

#include <QtGlobal>

#include <functional>

class QWidget;

// The colour dialog of the program, with the custom colours remembered in
// "CustomColors.dat" of the user's library. Colours are 0x00BBGGRR. On OK the
// chosen colour goes to take first and the custom colours are written after,
// so a file that cannot be written (std::runtime_error, for the general error
// handler) never costs the user the colour; on Cancel nothing changes. True on OK.
bool ChooseColour(QWidget* parent, quint32 colour, const std::function<void(quint32)>& take);
