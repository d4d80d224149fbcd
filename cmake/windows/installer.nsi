; The Windows installer of Orvane: a 64-bit installer that puts the program
; folder made by scripts/package-windows into Program Files\Orvane for every
; user, with a Start-menu shortcut and an uninstaller in Windows' list of
; installed programs. Built by scripts/package-windows:
;
;   makensis -DVERSION=<x.y.z> -DPROGRAM=<program folder> -DFILES=<folder of
;            the two file lists> -DOUTFILE=<setup.exe> installer.nsi
;
; FILES holds install-files.nsh and uninstall-files.nsh, written from the
; program folder, so the uninstaller removes exactly what was installed.
; /S installs or uninstalls silently; /D=<folder> installs elsewhere.

Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
ManifestDPIAware true

!include "MUI2.nsh"
!include "LogicLib.nsh"

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Orvane"

Name "Orvane"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\Orvane"
RequestExecutionLevel admin
BrandingText "Orvane ${VERSION}"
VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=1033 "ProductName" "Orvane"
VIAddVersionKey /LANG=1033 "FileDescription" "Orvane installer"
VIAddVersionKey /LANG=1033 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "CompanyName" "Orvane Games"
VIAddVersionKey /LANG=1033 "LegalCopyright" "Copyright (C) 2026 Orvane Games. Freeware."

!define MUI_ABORTWARNING
!define MUI_FINISHPAGE_RUN "$INSTDIR\orvane.exe"
!define MUI_FINISHPAGE_RUN_TEXT "Start Orvane"
!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_LICENSE "${PROGRAM}\LICENSE.txt"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"

Function .onInit
  ; The uninstall entry belongs in the 64-bit view of the registry.
  SetRegView 64
  SetShellVarContext all
FunctionEnd

!macro REFUSE_WHILE_RUNNING LOCK
  ; A running game holds its journal's lock file open without letting anyone
  ; rename or delete it: a rename away and back fails exactly while a game
  ; runs, and leaves the file as it was otherwise. (A rename onto the same
  ; name is let through unchecked.)
  IfFileExists "${LOCK}" 0 +6
  ClearErrors
  Rename "${LOCK}" "${LOCK}.uninstall-check"
  IfErrors 0 +2
  Call un.refuseWhileRunning
  Rename "${LOCK}.uninstall-check" "${LOCK}"
!macroend

Function un.refuseWhileRunning
  MessageBox MB_ICONSTOP|MB_OK "Orvane is running. Close it, then uninstall Orvane again." /SD IDOK
  SetErrorLevel 2
  Quit
FunctionEnd

Function un.onInit
  SetRegView 64
  ; Nothing is removed while the game runs, rather than half of it: its
  ; journal is beside the program or in the player's own data folder.
  SetShellVarContext current
  !insertmacro REFUSE_WHILE_RUNNING "$INSTDIR\LastMove.dat.lock"
  !insertmacro REFUSE_WHILE_RUNNING "$APPDATA\Orvane\LastMove.dat.lock"
  SetShellVarContext all
FunctionEnd

Section "Orvane"
  !include "${FILES}\install-files.nsh"
  SetOutPath "$INSTDIR"
  WriteUninstaller "$INSTDIR\Uninstall.exe"
  CreateShortcut "$SMPROGRAMS\Orvane.lnk" "$INSTDIR\orvane.exe" "" "$INSTDIR\orvane.exe" 0 \
    SW_SHOWNORMAL "" "Checkers for two players on one computer"

  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "Orvane"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "Orvane Games"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\orvane.exe"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\Uninstall.exe"'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\Uninstall.exe" /S'
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" ${SIZE_KB}
SectionEnd

Section "Uninstall"
  Delete "$SMPROGRAMS\Orvane.lnk"
  !include "${FILES}\uninstall-files.nsh"
  ; The game keeps its move journal in its own folder when it may write
  ; there: the journal, its lock (which the game never removes), a new
  ; journal not yet renamed into place and a probe of the folder, should a
  ; run have ended before removing them. They belong to this copy and go
  ; with it. A player's own data folder (%APPDATA%\Orvane) is left alone.
  Delete "$INSTDIR\LastMove.dat"
  Delete "$INSTDIR\LastMove.dat.lock"
  Delete "$INSTDIR\LastMove.dat.new"
  Delete "$INSTDIR\LastMove.dat.new-*"
  Delete "$INSTDIR\.orvane-probe-*"
  Delete "$INSTDIR\Uninstall.exe"
  ; Only when empty: whatever else the player put there stays.
  RMDir "$INSTDIR"
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
