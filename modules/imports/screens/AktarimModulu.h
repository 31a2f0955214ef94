#pragma once
// The imports wing's registration: the template import screen and the template pick list.
void AktarimModulunuKaydet();
