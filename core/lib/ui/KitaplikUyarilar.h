#pragma once
// The standard warnings of the entry screens, in the same words and look everywhere, through the
// program's message box (Kitaplik::EkranArayuzu).
#include <QString>

class QWidget;

namespace Kitaplik {

// Brings the tab pages that hold the control to the front, then focuses it when it and every
// parent are showing and enabled. Nothing for none.
void OdakVer(QWidget* Kontrol);

// "Lütfen "<caption>" bölümünü doldurunuz." under "EKSİK BİLGİ !", then the focus to Kontrol.
// Nothing when Tamam is already false (one warning per check); sets it false.
void EksikBilgiUyarisi(const QString& AlanBasligi, QWidget* Kontrol, bool& Tamam);
// When Kosul holds: Tamam false, Mesaj under "KAYIT YAPILAMADI !", the focus to Kontrol.
void KayitYapilamadiUyarisi(bool Kosul, const QString& Mesaj, QWidget* Kontrol, bool& Tamam);
// When Kosul holds: Mesaj under "KAYIT SİLİNEMEZ !", the focus to the grid, true.
bool KayitSilinemezUyarisi(bool Kosul, const QString& Mesaj, QWidget* Grid);
// Whether the user lets the unsaved changes on the screen go (only "Evet" does).
bool KayitsizDegisiklikSor();

} // namespace Kitaplik
