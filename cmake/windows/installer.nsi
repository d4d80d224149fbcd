; The Windows installer of Orvane: a 64-bit installer that puts the program
; folder made by scripts/package-windows into Program Files\Orvane for every
; user, or over the installed copy where that is, with a Start-menu shortcut
; and an uninstaller in Windows' list of installed programs. Built by
; make-installer beside it, which writes the files GENERATED names:
;
;   makensis -DVERSION=<x.y.z> -DPROGRAM=<program folder> -DGENERATED=<folder>
;            -DICON=<orvane.ico> -DOUTFILE=<setup.exe> -DSIZE_KB=<size>
;            -DFINALIZE_UNINSTALLER=<finalize-uninstaller> [-DCOMPRESSOR=zlib]
;            installer.nsi
;
; finalize-uninstaller (beside this script) gives the uninstaller its own
; version texts and signs it as makensis writes it; make-installer signs the
; installer itself once it is built.
;
; The installer: /S installs silently, /D=<folder> elsewhere. It ends with 0
; once installed, 1 when the player cancelled, 2 when it refused because the
; game runs from the folder (having changed nothing).
; The uninstaller: /S uninstalls silently; it ends with 2 when it refuses
; because the game runs (having removed nothing). Started as Windows starts it
; ("Uninstall.exe") it runs on from a copy of itself in the temporary folder
; (%TEMP%\~nsu<n>.tmp\Un.exe, which it has Windows remove at the next
; restart: a program cannot remove itself while it runs) and its first
; process ends at once with 0; "Uninstall.exe /S _?=<folder>" runs it in
; place and waits, so its exit code is its own verdict.

Unicode true
Target amd64-unicode
!ifndef COMPRESSOR
  !define COMPRESSOR "/SOLID lzma"
!endif
SetCompressor ${COMPRESSOR}
ManifestDPIAware true

!include "MUI2.nsh"
!include "LogicLib.nsh"

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Orvane"
; The files the installed copy's version put into its folder, one value each
; ("1" = "orvane.exe", "2" = "fonts\LiberationSans-Bold.ttf", ...): an upgrade
; removes those its own version no longer ships. Kept in HKLM beside the
; uninstall entry, which only an administrator may change, even when the
; folder itself is one its players may write to.
!define FILES_KEY "${UNINSTALL_KEY}\Installed files"
!define SHORTCUT "$SMPROGRAMS\Orvane.lnk"
; The desktop shortcut the finish page offers, unticked.
!define DESKTOP_SHORTCUT "$DESKTOP\Orvane.lnk"
; The folders an install made above its own folder (C:\Games for C:\Games\Orvane
; when C:\Games was not there), one value per install folder: the install
; folder's name, the highest folder it made. Its uninstaller removes them
; again when they are empty. A key of its own, not in the uninstall entry,
; which a copy installed elsewhere rewrites; in HKLM, which only an
; administrator may change.
!define MADE_FOLDERS_KEY "Software\Orvane Games\Orvane\Folders made above the install folder"

Name "Orvane"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\Orvane"
; An installed copy is upgraded where it is. The installer is a 64-bit
; program, so this reads the registry's 64-bit view, where the entry is.
InstallDirRegKey HKLM "${UNINSTALL_KEY}" "InstallLocation"
RequestExecutionLevel admin
BrandingText "Orvane ${VERSION}"
VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=1033 "ProductName" "Orvane"
VIAddVersionKey /LANG=1033 "FileDescription" "Orvane installer"
VIAddVersionKey /LANG=1033 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "CompanyName" "Orvane Games"
VIAddVersionKey /LANG=1033 "LegalCopyright" "Copyright (C) 2026 Orvane Games. Freeware."
; The uninstaller is written from this same program, version texts included:
; finalize-uninstaller gives it its own, which must be no longer than these.
VIAddVersionKey /LANG=1033 "Comments" "Installs Orvane, checkers for two players sharing one computer, or brings an installed Orvane up to this version."
!uninstfinalize '"${FINALIZE_UNINSTALLER}" "%1" "FileDescription=Orvane uninstaller" "Comments=Removes Orvane from this computer."'

!include "${GENERATED}\shipped-files.nsh"
!include "${GENERATED}\files-of-3.0.0.nsh"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_WELCOMEFINISHPAGE_BITMAP "${GENERATED}\wizard.bmp"
!define MUI_UNWELCOMEFINISHPAGE_BITMAP "${GENERATED}\wizard.bmp"
!define MUI_HEADERIMAGE
!define MUI_HEADERIMAGE_RIGHT
!define MUI_HEADERIMAGE_BITMAP "${GENERATED}\header.bmp"
!define MUI_HEADERIMAGE_UNBITMAP "${GENERATED}\header.bmp"
!define MUI_ABORTWARNING

!define MUI_WELCOMEPAGE_TEXT "Setup will install Orvane ${VERSION}, checkers for two players sharing one computer.$\r$\n$\r$\nIf Orvane is already installed, Setup updates it to this version in the folder where it is.$\r$\n$\r$\nIf Orvane is running, close it first.$\r$\n$\r$\nClick Next to continue."
!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_LICENSE "${GENERATED}\licence-page.txt"
!define MUI_PAGE_CUSTOMFUNCTION_SHOW showFolderPage
!define MUI_PAGE_CUSTOMFUNCTION_LEAVE leaveFolderPage
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_RUN
!define MUI_FINISHPAGE_RUN_TEXT "Start Orvane"
!define MUI_FINISHPAGE_RUN_FUNCTION startGameForPlayer
; The finish page's second box, unticked: a shortcut on the desktop of every
; user, beside the one in the Start menu.
!define MUI_FINISHPAGE_SHOWREADME
!define MUI_FINISHPAGE_SHOWREADME_TEXT "Put a shortcut to Orvane on the &desktop"
!define MUI_FINISHPAGE_SHOWREADME_NOTCHECKED
!define MUI_FINISHPAGE_SHOWREADME_FUNCTION createDesktopShortcut
!insertmacro MUI_PAGE_FINISH
!define MUI_UNCONFIRMPAGE_TEXT_TOP "Orvane will be removed from the folder below. Saved games in your own data folder are kept."
!define MUI_PAGE_CUSTOMFUNCTION_SHOW un.showConfirmPage
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!define MUI_FINISHPAGE_TITLE "Orvane is uninstalled"
!define MUI_FINISHPAGE_TEXT "Orvane has been removed from this computer.$\r$\n$\r$\nClick Finish to close the uninstaller."
!insertmacro MUI_UNPAGE_FINISH
!insertmacro MUI_LANGUAGE "English"

Var GameRuns         ; 1 once a check found the game running
Var PreviousHere     ; 1 when the uninstall entry describes the copy in $INSTDIR
Var PreviousVersion  ; that copy's version, as its entry names it

; -- Is the game running? -------------------------------------------------------

!macro CHECK_LOCK_HELD LOCK
  ; A running game holds its journal's lock file open without letting anyone
  ; rename or delete it: a rename away and back fails exactly while a game
  ; plays with that journal, and leaves the file as it was otherwise.
  ${If} ${FileExists} "${LOCK}"
    ClearErrors
    Rename "${LOCK}" "${LOCK}.running-check"
    ${If} ${Errors}
      StrCpy $GameRuns 1
    ${Else}
      Rename "${LOCK}.running-check" "${LOCK}"
    ${EndIf}
  ${EndIf}
!macroend

!macro CHECK_PROGRAM_RUNNING PROGRAM
  ; Windows lets nobody open a running program's file for writing, whoever
  ; started it and wherever its journal is. Opened to append, and only when
  ; it exists, the file is neither changed nor created.
  ${If} ${FileExists} "${PROGRAM}"
    ClearErrors
    FileOpen $0 "${PROGRAM}" a
    ${If} ${Errors}
      StrCpy $GameRuns 1
    ${Else}
      FileClose $0
    ${EndIf}
  ${EndIf}
!macroend

; Sets $GameRuns to 1 when a game plays from $INSTDIR: its program is running,
; or its journal beside it is held. (A game elsewhere with its journal in a
; player's %APPDATA%\Orvane uses nothing of this folder.)
!macro DEFINE_GAME_RUNNING_CHECK UN
Function ${UN}checkGameRuns
  Push $0
  StrCpy $GameRuns 0
  !insertmacro CHECK_LOCK_HELD "$INSTDIR\LastMove.dat.lock"
  !insertmacro CHECK_PROGRAM_RUNNING "$INSTDIR\orvane.exe"
  Pop $0
FunctionEnd
!macroend
!insertmacro DEFINE_GAME_RUNNING_CHECK ""
!insertmacro DEFINE_GAME_RUNNING_CHECK "un."

!define GAME_RUNS_TEXT "Orvane is running from $INSTDIR.$\r$\n$\r$\nClose the game (every copy of it, if several players play on this computer), then press Retry. Nothing has been changed."
!define GAME_RUNS_UNINSTALL_TEXT "Orvane is running.$\r$\n$\r$\nClose the game (every copy of it, if several players play on this computer), then press Retry to uninstall it. Nothing has been removed."

; -- Which folder is whose ------------------------------------------------------

; Whether the folder $0 names $INSTDIR: $1 is 1 or 0. The same name (which
; ignores case, as Windows' names do) or the same folder by its short name.
!macro DEFINE_IS_INSTALL_FOLDER UN
Function ${UN}isInstallFolder
  Push $2
  Push $3
  StrCpy $1 0
  ${If} $0 != ""
    ${If} $0 == $INSTDIR
      StrCpy $1 1
    ${Else}
      GetFullPathName /SHORT $2 $0
      GetFullPathName /SHORT $3 $INSTDIR
      ${If} $2 != ""
      ${AndIf} $2 == $3
        StrCpy $1 1
      ${EndIf}
    ${EndIf}
  ${EndIf}
  Pop $3
  Pop $2
FunctionEnd
!macroend
!insertmacro DEFINE_IS_INSTALL_FOLDER ""
!insertmacro DEFINE_IS_INSTALL_FOLDER "un."

; $R1 becomes its own parent folder ("fonts\a.ttf" -> "fonts"), or "".
!macro DEFINE_PARENT_OF_R1 UN
Function ${UN}parentOfR1
  StrLen $R4 $R1
  ${Do}
    IntOp $R4 $R4 - 1
    ${If} $R4 < 0
      StrCpy $R1 ""
      Return
    ${EndIf}
    StrCpy $R5 $R1 1 $R4
    ${If} $R5 == "\"
      StrCpy $R1 $R1 $R4
      Return
    ${EndIf}
  ${Loop}
FunctionEnd
!macroend
!insertmacro DEFINE_PARENT_OF_R1 ""
!insertmacro DEFINE_PARENT_OF_R1 "un."

; $INSTDIR without a closing "\", as Windows writes folders and as the
; records name them; a drive's root ("C:\") keeps its own.
!macro WITHOUT_CLOSING_BACKSLASH
  StrCpy $0 $INSTDIR 1 -1
  StrLen $1 $INSTDIR
  ${If} $0 == "\"
  ${AndIf} $1 > 3
    StrCpy $INSTDIR $INSTDIR -1
  ${EndIf}
!macroend

; -- The installer --------------------------------------------------------------

Function .onInit
  ; The uninstall entry belongs in the 64-bit view of the registry.
  SetRegView 64
  SetShellVarContext all
  ; The installed copy's folder, as InstallDirRegKey found it, ends with a
  ; "\" that the folder page would show.
  !insertmacro WITHOUT_CLOSING_BACKSLASH
FunctionEnd

; The finish page's "Put a shortcut to Orvane on the desktop".
Function createDesktopShortcut
  CreateShortcut "${DESKTOP_SHORTCUT}" "$INSTDIR\orvane.exe" "" "$INSTDIR\orvane.exe" 0 \
    SW_SHOWNORMAL "" "Checkers for two players on one computer"
FunctionEnd

; The highest folder above $INSTDIR that is missing, recorded before the
; install makes it (its own value, left as it is on an upgrade, when the
; folders are there).
Function recordFoldersToMake
  StrCpy $R1 $INSTDIR
  StrCpy $R2 ""
  ${Do}
    Call parentOfR1
    StrLen $R4 $R1
    ${If} $R4 < 3
    ${OrIf} ${FileExists} "$R1\*.*"
      ${ExitDo}
    ${EndIf}
    StrCpy $R2 $R1
  ${Loop}
  ${If} $R2 != ""
    WriteRegStr HKLM "${MADE_FOLDERS_KEY}" "$INSTDIR" "$R2"
  ${EndIf}
FunctionEnd

; The folder field, as Windows writes folders: the page fills it with the
; folder and a closing "\" once the folder exists (an installed copy's, read
; from its entry), which $INSTDIR is without. Selected whole, as the page
; leaves it, so that typing replaces it.
Function showFolderPage
  FindWindow $0 "#32770" "" $HWNDPARENT
  GetDlgItem $1 $0 1019
  SendMessage $1 ${WM_SETTEXT} 0 "STR:$INSTDIR"
  SendMessage $1 ${EM_SETSEL} 0 -1
FunctionEnd

Function leaveFolderPage
  retry:
  Call checkGameRuns
  ${If} $GameRuns == 1
    MessageBox MB_ICONEXCLAMATION|MB_RETRYCANCEL "${GAME_RUNS_TEXT}" IDRETRY retry
    ; Cancel: back to the folder, to choose another or to leave.
    Abort
  ${EndIf}
FunctionEnd

; The finish page's "Start Orvane". The installer runs with administrator
; rights, which a game it started would inherit, keeping its journal in
; Program Files; --start-as-player has the game start again for the player
; of the desktop, through the desktop's shell, and end.
Function startGameForPlayer
  Exec '"$INSTDIR\orvane.exe" --start-as-player'
FunctionEnd

; Whether $R0 is a plain name inside the install folder: $R1 is 1 or 0. Not
; empty, not rooted ("\x"), no drive or stream (":"), no way up (".."), no
; wildcard (Delete would take it as one), none of the characters Windows'
; names may not hold, no "/" (the lists are written with "\" only).
Function isPlainName
  StrCpy $R1 0
  StrCpy $R5 $R0 1
  ${If} $R5 == ""
  ${OrIf} $R5 == "\"
    Return
  ${EndIf}
  StrCpy $R6 0
  ${Do}
    StrCpy $R5 $R0 1 $R6
    ${IfThen} $R5 == "" ${|} ${ExitDo} ${|}
    ${If} $R5 == ":"
    ${OrIf} $R5 == "/"
    ${OrIf} $R5 == "*"
    ${OrIf} $R5 == "?"
    ${OrIf} $R5 == '"'
    ${OrIf} $R5 == "<"
    ${OrIf} $R5 == ">"
    ${OrIf} $R5 == "|"
      Return
    ${EndIf}
    StrCpy $R5 $R0 2 $R6
    ${IfThen} $R5 == ".." ${|} Return ${|}
    IntOp $R6 $R6 + 1
  ${Loop}
  StrCpy $R1 1
FunctionEnd

; $R0: a file the previous version installed. Removed, with the folders it
; leaves empty, when this version no longer ships it; a name that leads
; outside the folder is reported and left alone.
Function removeIfRetired
  Call isPlainName
  ${If} $R1 != 1
    DetailPrint 'Left alone: "$R0" names no file inside the folder.'
    Return
  ${EndIf}
  !insertmacro JUMP_IF_SHIPPED shipped
  StrCmp $R0 "Uninstall.exe" shipped
  DetailPrint "Remove what this version no longer ships: $R0"
  Delete "$INSTDIR\$R0"
  StrCpy $R1 $R0
  ${Do}
    Call parentOfR1
    ${IfThen} $R1 == "" ${|} ${ExitDo} ${|}
    RMDir "$INSTDIR\$R1"
  ${Loop}
  shipped:
FunctionEnd

; What the previous version in $INSTDIR installed and this one does not
; ship goes: by the list it recorded, or, for 3.0.0, which recorded none,
; by what 3.0.0 is known to have installed.
Function removeRetiredFiles
  ${If} $PreviousHere != 1
    Return
  ${EndIf}
  ClearErrors
  EnumRegValue $R3 HKLM "${FILES_KEY}" 0
  ${If} ${Errors}
    ${If} $PreviousVersion == "3.0.0"
      !insertmacro FOR_EACH_FILE_OF_VERSION_3_0_0 removeIfRetired
    ${EndIf}
    Return
  ${EndIf}
  StrCpy $R2 0
  ${Do}
    ClearErrors
    EnumRegValue $R3 HKLM "${FILES_KEY}" $R2
    ${IfThen} ${Errors} ${|} ${ExitDo} ${|}
    ClearErrors
    ReadRegStr $R0 HKLM "${FILES_KEY}" $R3
    ${IfThen} ${Errors} ${|} StrCpy $R0 "" ${|}
    Call removeIfRetired
    IntOp $R2 $R2 + 1
  ${Loop}
FunctionEnd

Section "Orvane"
  ; Checked again before anything is copied: a silent install shows no
  ; folder page, and a game may have been started since it was left.
  retry:
  Call checkGameRuns
  ${If} $GameRuns == 1
    MessageBox MB_ICONEXCLAMATION|MB_RETRYCANCEL "${GAME_RUNS_TEXT}" /SD IDCANCEL IDRETRY retry
    SetErrorLevel 2
    Abort "Orvane is running: nothing has been installed."
  ${EndIf}

  ; Whose the entry in the list of installed programs is, before this
  ; install rewrites it: only a previous version in this very folder has
  ; files here to replace.
  ReadRegStr $0 HKLM "${UNINSTALL_KEY}" "InstallLocation"
  ReadRegStr $PreviousVersion HKLM "${UNINSTALL_KEY}" "DisplayVersion"
  Call isInstallFolder
  StrCpy $PreviousHere $1

  Call recordFoldersToMake
  !include "${GENERATED}\install-files.nsh"
  Call removeRetiredFiles
  SetOutPath "$INSTDIR"
  WriteUninstaller "$INSTDIR\Uninstall.exe"
  CreateShortcut "${SHORTCUT}" "$INSTDIR\orvane.exe" "" "$INSTDIR\orvane.exe" 0 \
    SW_SHOWNORMAL "" "Checkers for two players on one computer"

  ; The entry anew, so that nothing a previous version wrote stays in it.
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "Orvane"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "Orvane Games"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\orvane.exe"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\Uninstall.exe"'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\Uninstall.exe" /S _?=$INSTDIR'
  ; The publisher's address, as the about box and the information screen show it.
  WriteRegStr HKLM "${UNINSTALL_KEY}" "URLInfoAbout" "https://orvane.example.org/"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "URLUpdateInfo" "https://orvane.example.org/software/"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "HelpLink" "https://orvane.example.org/software/"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "HelpTelephone" "555-555-0142"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "Contact" "Orvane Games, 210 Elm Street, Ely, NV 89301"
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" ${SIZE_KB}
  !insertmacro RECORD_INSTALLED_FILES "${FILES_KEY}"
SectionEnd

; -- The uninstaller ------------------------------------------------------------

Function un.onInit
  SetRegView 64
  ; Run from its copy in %TEMP%, the uninstaller is told its folder with a
  ; closing "\".
  !insertmacro WITHOUT_CLOSING_BACKSLASH
  ; Started as Windows starts it, the uninstaller runs from a copy of itself,
  ; %TEMP%\~nsu<n>.tmp\Un.exe, which Windows does not let a program remove
  ; while it runs: the copy and its folder go at the next restart (or at
  ; once where the system allows it). Only that copy's own folder is taken.
  GetFullPathName /SHORT $0 "$EXEDIR\.."
  GetFullPathName /SHORT $1 "$TEMP"
  GetFullPathName $2 "$EXEDIR\.."
  StrLen $2 $2
  StrCpy $2 $EXEDIR 5 $2
  ${If} $0 != ""
  ${AndIf} $0 == $1
  ${AndIf} $2 == "\~nsu"
    Delete /REBOOTOK "$EXEPATH"
    RMDir /REBOOTOK "$EXEDIR"
    ; Nothing the player needs waits for the restart: the finish page does
    ; not ask for one for this.
    SetRebootFlag false
  ${EndIf}
  ; Nothing is removed while the game runs, rather than half of it: its
  ; program is in this folder, its journal beside it or in the player's own
  ; data folder.
  retry:
  Call un.checkGameRuns
  SetShellVarContext current
  !insertmacro CHECK_LOCK_HELD "$APPDATA\Orvane\LastMove.dat.lock"
  SetShellVarContext all
  ${If} $GameRuns == 1
    ; As the installer asks: Retry once the game is closed, or Cancel.
    MessageBox MB_ICONEXCLAMATION|MB_RETRYCANCEL "${GAME_RUNS_UNINSTALL_TEXT}" /SD IDCANCEL IDRETRY retry
    SetErrorLevel 2
    Quit
  ${EndIf}
FunctionEnd

; The confirmation page's folder, which the page writes with a closing "\":
; as Windows writes folders.
Function un.showConfirmPage
  !insertmacro WITHOUT_CLOSING_BACKSLASH
  FindWindow $0 "#32770" "" $HWNDPARENT
  GetDlgItem $1 $0 1000
  SendMessage $1 ${WM_SETTEXT} 0 "STR:$INSTDIR"
FunctionEnd

; The folders above $INSTDIR that its install made, each removed when empty,
; from the closest up to the highest it recorded, and the record; then, with
; /REBOOTOK, at the restart that removes $INSTDIR itself. Only a folder that
; holds $INSTDIR is ever taken: a record naming any other is left alone.
!macro REMOVE_MADE_FOLDERS REBOOTOK
  ClearErrors
  ReadRegStr $R2 HKLM "${MADE_FOLDERS_KEY}" "$INSTDIR"
  ${IfNot} ${Errors}
    StrLen $R4 $R2
    StrCpy $R5 $INSTDIR $R4
    StrCpy $R6 $INSTDIR 1 $R4
    ${If} $R4 >= 3
    ${AndIf} $R5 == $R2
    ${AndIf} $R6 == "\"
      StrCpy $R1 $INSTDIR
      ${Do}
        Call un.parentOfR1
        ${IfThen} $R1 == "" ${|} ${ExitDo} ${|}
        RMDir ${REBOOTOK} "$R1"
        ${IfThen} $R1 == $R2 ${|} ${ExitDo} ${|}
      ${Loop}
    ${EndIf}
    DeleteRegValue HKLM "${MADE_FOLDERS_KEY}" "$INSTDIR"
    DeleteRegKey /ifempty HKLM "${MADE_FOLDERS_KEY}"
    DeleteRegKey /ifempty HKLM "Software\Orvane Games\Orvane"
    DeleteRegKey /ifempty HKLM "Software\Orvane Games"
  ${EndIf}
!macroend

Section "Uninstall"
  ; The shortcut and the entry in the list of installed programs are this
  ; copy's only while the entry names this folder: a copy installed
  ; elsewhere since then owns them.
  ReadRegStr $0 HKLM "${UNINSTALL_KEY}" "InstallLocation"
  Call un.isInstallFolder
  ${If} $1 == 1
    Delete "${SHORTCUT}"
    Delete "${DESKTOP_SHORTCUT}"
  ${EndIf}
  !include "${GENERATED}\uninstall-files.nsh"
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
  ; Run from its copy in the temporary folder, the uninstaller removes its
  ; program and the folder now (the folder only when empty: whatever else
  ; the player put there stays). Run in place (_?=), it cannot remove itself
  ; while it runs: Windows removes it, and the folder if empty, at the next
  ; restart.
  ClearErrors
  Delete "$INSTDIR\Uninstall.exe"
  ${If} ${Errors}
    Delete /REBOOTOK "$INSTDIR\Uninstall.exe"
    RMDir /REBOOTOK "$INSTDIR"
    !insertmacro REMOVE_MADE_FOLDERS /REBOOTOK
  ${Else}
    RMDir "$INSTDIR"
    !insertmacro REMOVE_MADE_FOLDERS ""
  ${EndIf}
  ${If} $1 == 1
    DeleteRegKey HKLM "${UNINSTALL_KEY}"
  ${EndIf}
SectionEnd
