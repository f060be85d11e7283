# The fonts are not kept in the repository: they are copied from their packages to a folder beside the programs.
function(copy_fonts package folder)
    set(target ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/fonts)
    foreach(file IN LISTS ARGN)
        if(NOT EXISTS /usr/share/fonts/${folder}/${file})
            message(FATAL_ERROR "${file} is missing: install the package ${package}")
        endif()
        configure_file(/usr/share/fonts/${folder}/${file} ${target}/${file} COPYONLY)
    endforeach()
    configure_file(/usr/share/doc/${package}/copyright ${target}/${package}.licence.txt COPYONLY)
endfunction()

copy_fonts(fonts-league-spartan opentype/league-spartan LeagueSpartan-Black.otf LeagueSpartan-SemiBold.otf)
copy_fonts(fonts-noto-core truetype/noto NotoSans-Bold.ttf NotoSansArabic-Bold.ttf NotoSansDevanagari-Bold.ttf
           NotoSansHebrew-Bold.ttf NotoSansSymbols2-Regular.ttf NotoSansThai-Bold.ttf)
