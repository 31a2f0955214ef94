#pragma once
// The tools' wing: the SQL monitor behind the main window's hidden key and its right, the calculator,
// the documents folder ("BELGELERİM") and the printers of this computer ("YAZICILAR").

void AracEkranlariniKaydet();
