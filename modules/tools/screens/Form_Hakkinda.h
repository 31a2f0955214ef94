#pragma once
// The about box "Hakkında": the running version, the maker's rights, its web site and e-mail.
class QWidget;

void HakkindaGoster(QWidget* Sahip = nullptr);
