# Draws every picture again with draw_images (DRAW) into a folder of its own
# (OUT) and compares each with the committed one in IMAGES: the committed
# files are what the generator draws. The ten 32-pixel pictures must also
# stay, byte for byte, the ones every version of the game has shipped:
# players' journals and screenshots show them, and the drawings for each
# scale are drawn to match them.
#
#   cmake -DDRAW=draw_images -DIMAGES=images -DOUT=folder -P check_drawn_pictures.cmake
foreach(variable DRAW IMAGES OUT)
  if(NOT DEFINED ${variable})
    message(FATAL_ERROR "check_drawn_pictures: ${variable} is not given")
  endif()
endforeach()

set(shipped
  board3.bmp c40eb97d9d12e4a0ef992600a2717634a6d84b605e6af435a07b460953b93894
  board2.bmp 9ee37a5d7d096471f3cd54d21828c75072e97254b31544ecf890b92ae7e8f2e6
  YellowB.bmp 75e7576174bb5e51ed0590c8f98ab967a096e225b15d23cafe116099ee7b6564
  WhiteB.bmp 409d5d2bcab4cca89c6102fefe118e6cc6bb04686b001d77d95503e8ffa552cd
  YellowBK.bmp 46f068c723c66c469477b769958e51e7ee048b5a002f2f0a1d027dbca1cd0f06
  WhiteBk.bmp 7caf65e8bd2937eaac87d60cf0fa49261b3c2ff21f08d16dd33001742195671c
  YellowR.bmp 7fbadff3e15ca5fdc2ebd9a186dfbf2887303875c44c40a1904d759502a72346
  WhiteR.bmp 39e097f5c50699a6ae35933e63a398722d01de954c968b26761d7cdeabe777d9
  YellowRK.bmp 79bf23204c837be50a1e5931ebdc7eb9d49fb55cb8ddf1668af8b7573e425869
  WhiteRK.bmp cd6f1ba588a7dbe7dee2102766ff92fb59d19b9edecf1a478877a948ed25f096)

set(faults)
while(shipped)
  list(POP_FRONT shipped name hash)
  file(SHA256 ${IMAGES}/${name} found)
  if(NOT found STREQUAL hash)
    list(APPEND faults "${name} is no longer the picture the game has always shipped")
  endif()
endwhile()

file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})
execute_process(COMMAND ${DRAW} ${OUT} RESULT_VARIABLE drawn)
if(NOT drawn EQUAL 0)
  message(FATAL_ERROR "draw_images ${OUT} failed: ${drawn}")
endif()
file(GLOB committed RELATIVE ${IMAGES} ${IMAGES}/*.bmp)
file(GLOB made RELATIVE ${OUT} ${OUT}/*.bmp)
list(SORT committed)
list(SORT made)
if(NOT committed STREQUAL made)
  list(APPEND faults "draw_images draws ${made}, the images folder holds ${committed}")
endif()
foreach(name IN LISTS made)
  if(EXISTS ${IMAGES}/${name})
    file(SHA256 ${IMAGES}/${name} want)
    file(SHA256 ${OUT}/${name} got)
    if(NOT want STREQUAL got)
      list(APPEND faults "${name}: draw_images draws other bytes than the committed file")
    endif()
  endif()
endforeach()
list(LENGTH made count)
if(faults)
  list(JOIN faults "\n  " text)
  message(FATAL_ERROR "the pictures:\n  ${text}")
endif()
message(STATUS "the ${count} pictures are what draw_images draws, the ten 32-pixel ones unchanged")
